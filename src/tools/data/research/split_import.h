#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "store/records/players/stat_lines.h"

// The research database's left/right splits of an installed old season:
// each player's season totals divided by his row of the batting file and
// of the pitching file.
namespace zephra::tools::data {

// One hand's counts of a row, in the file's order.
struct HandCounts {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, IBB = 0, K = 0, HBP = 0, SH = 0, SF = 0;
};

// The line against left-handers takes the row's share of each total (at
// most the whole), the line against right-handers the rest; a count of no
// total or no row keeps its split values. Intentional walks stay. With
// `fileCounts` (a pitcher's line) at-bats, doubles, triples and walks are
// the row's own.
void DivideByRow(const store::BattingStatLine& total, const HandCounts& left, const HandCounts& right,
                 store::BattingStatLine& againstLeft, store::BattingStatLine& againstRight, bool fileCounts);

// "Research DB Splits L/R": asked first; the first-name corrections, then
// both files matched and divided, every unassigned row and unmatched
// player asked about, the batters' totals checked; "Splits Complete!".
// False when answered No or stopped. Needs `Teams` read.
bool ImportResearchSplits(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
