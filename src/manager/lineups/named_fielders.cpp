/*
 * Serves a fixed compile-time table, so the returned span stays valid for the whole program.
 */
#include "manager/lineups/named_fielders.h"

#include <array>

namespace zephra::manager {

std::span<const NamedFielderRow> NamedFielderRows() {
  static constexpr std::array kRows = {NamedFielderRow{"Amos", "Fairweather"}};
  return kRows;
}

}  // namespace zephra::manager
