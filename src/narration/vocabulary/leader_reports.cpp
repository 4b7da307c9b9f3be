/*
 * Supplies the built-in leader reports as lists of statistic codes, built at the first call and
 * shared by later ones.
 */
#include "narration/vocabulary/report_tables.h"

namespace zephra::narration {

const std::vector<BuiltInColumns>& BuiltInLeaderReports() {
  static const std::vector<BuiltInColumns> reports = {
      {0, "General", Codes({1,   2,   7,   3,   4,   5,   6,   8,   15,  16,  17,  22,  9,   10,  11,  19,  20,  13,  14,
                            151, 152, 159, 154, 182, 163, 164, 185, 173, 174, 175, 188, 189, 155, 156, 162, 157, 161})},
      {1, "Batting", Codes({1, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 11, 19, 20, 13, 14, 15, 16, 17})},
      {2, "Pitching", Codes({151, 152, 159, 154, 182, 163, 164, 185, 173, 174, 175, 188, 189, 155, 156, 162, 157, 161})},
  };
  return reports;
}

}  // namespace zephra::narration
