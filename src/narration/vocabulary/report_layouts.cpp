/*
 * Supplies the columns of the built-in report layouts that are listed by hand. `Codes` flattens
 * the single codes and runs of each entry into one vector, and `LoadReportNames` copies the
 * entries into the setup record through `SetLayout`. The headings of the codes come from the name
 * tables that `LoadStatNames` fills, so a code here must agree with the code rules there.
 */
#include "narration/vocabulary/report_tables.h"

namespace zephra::narration {

// List order is column order. Inner braces mark a run: {30, 41} adds the twelve codes 30 to 41,
// which are 15k + 15 + i for k = 1, the batting split "vs Lefty". Layout 29 takes two runs in
// order to skip 246 and 247, the runs and runs batted in of the road pitching split, and so fills
// ten columns.
const std::vector<BuiltInColumns>& BuiltInReportLayouts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The longest lists, 44 and 45, hold 26 codes.
  static const std::vector<BuiltInColumns> layouts = {
      {0, "Basic Batting", Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17, 130})},
      {1, "Expanded Batting", Codes({1, 29, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 12, 19, 20, 13, 14, 23, 15, 16, 17, 130})},
      {2, "Basic Pitching", Codes({151, 159, 154, 182, 163, 164, 185, 188, 189, 155, 156, 162, 157, 161})},
      {3, "Expanded Pitching",
       Codes({151, 152, 159, 154, 182, 163, 164, 185, 173, 174, 175, 188, 189, 180, 155, 156, 162, 157, 158, 171, 161})},
      {13, "Batting vs Lefty", Codes({{30, 41}})},
      {14, "Batting vs Righty", Codes({{45, 56}})},
      {15, "Pinch Hitting", Codes({{60, 71}})},
      {16, "Batting at Home", Codes({{75, 86}})},
      {17, "Batting on Road", Codes({{90, 101}})},
      {18, "Batting Averages", Codes({15, 16, 17, 24, 25, 27})},
      {19, "Base Stealing", Codes({13, 14, 18, {121, 129}})},
      {20, "Starting Pitching", Codes({151, 152, 176, 159, 158, 155, 156, 161})},
      {21, "Relief Pitching", Codes({151, 152, 153, 179, 157, 160, 177, 178})},
      {22, "Tellan Batting", Codes({1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 13, 15, 17})},
      {23, "Tellan Pitching", Codes({155, 156, 162, 157, 151, 152, 159, 154, 197, 203, 204, 158, 161})},
      {24, "Corbridge Batting", Codes({1, 2, 3, 4, 5, 6, 28, 7, 8, 9, 10, 13, 15, 17})},
      {25, "Corbridge Pitching", Codes({155, 156, 162, 161, 151, 152, 159, 154, 203, 204, 158})},
      {26, "Batting - RISP", Codes({{133, 137}})},
      {27, "Batting - RISP - 2 Outs", Codes({{138, 142}})},
      {28, "Batting - Bases Loaded", Codes({{143, 147}})},
      {29, "Pitching on Road", Codes({{241, 245}, {248, 252}})},
      {30, "Pitching at Home", Codes({{226, 230}, {233, 237}})},
      {31, "Fielding Range", Codes({{421, 429}})},
      {32, "Playoff Batting", Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17})},
      {33, "Playoff Pitching", Codes({151, 159, 154, 182, 163, 164, 185, 188, 189, 155, 156, 162, 157, 161})},
      {34, "Batting+", Codes({570, 571, 572, 573})},
      {35, "Pitching+", Codes({151, 154, 161, 561})},
      {36, "Catcher SB", Codes({319, 470, 471, 472, 473})},
      {37, "Pitcher SB", Codes({151, 154, 480, 481, 482, 483})},
      {38, "Pitcher Run Support", Codes({151, 154, 155, 156, 490})},
      {39, "Pitches", Codes({151, 154, 500, 501, 502, 503})},
      {40, "Inherited Runners", Codes({151, 154, 463, 464, 465})},
      {41, "Hitting Streaks", Codes({550, 551})},
      {42, "Batter Ratings", Codes({601, 610, 450, 611, 451, 452, 612, 613, 614, 431, 430, 433, 432})},
      {43, "Pitcher Ratings", Codes({601, {620, 627}})},
      {44, "Replay vs Real Batting", Codes({{701, 726}})},
      {45, "Replay vs Real Pitching", Codes({{751, 776}})},
  };
  return layouts;
}

}  // namespace zephra::narration
