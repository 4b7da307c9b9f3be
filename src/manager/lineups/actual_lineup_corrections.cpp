/*
 * Holds the fixed table of lineup corrections, which ApplyActualLineupCorrections tries in the
 * order written.
 */
#include "manager/lineups/actual_lineup_corrections.h"

#include <array>

namespace zephra::manager {

std::span<const ActualLineupCorrection> ActualLineupCorrections() {
  // Static storage keeps the returned span valid after the call ends.
  static constexpr std::array kRows = {
      ActualLineupCorrection{"Port Alder", false, 1911, 14, "Brannock", 4, 0, false},
      ActualLineupCorrection{"Glenmoor Heights", true, 1923, 9, "Ostrander", 6, 5, false},
      ActualLineupCorrection{"Copperfield", false, 1934, 17, "Wexley", 5, 0, true},
      ActualLineupCorrection{"Saltmarsh", false, 1947, 21, "", 3, 0, false},
  };
  return kRows;
}

}  // namespace zephra::manager
