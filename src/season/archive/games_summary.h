#pragma once

#include <span>
#include <string>
#include <vector>

#include "store/records/league/game_score_record.h"

// The league games summary: one fixed-width line per played game, grouped
// by date, in the order the setup chooses.
namespace zephra::season {

// The heading over the list: "Win", "Loss" and "Save" begin at positions
// 69, 88 and 107, where the pitcher fields of a line begin.
std::string BoxListHeading();

// One game's line, 125 characters.
std::string BoxListLine(const store::GameScoreRecord& game);

struct BoxList {
  std::vector<std::string> Lines;
  // `BoxListGames`: the played-game number (record number in "BBSCORES")
  // of each line, 0 on a separator; as long as the list.
  std::vector<int> BoxListGames;
};

// `BuildBoxList`: the games of `scores` by date, oldest first or newest
// first; within one date the game of the day decides (1 before 2 oldest
// first) and equal slots keep record order. Before the first game of each
// further date stands a separator of 150 "-". A record whose month, day or
// game of the day is out of range is not listed.
BoxList BuildBoxList(std::span<const store::GameScoreRecord> scores, bool oldestFirst);

// The "View/Print" report: the heading, then every line of the list.
std::vector<std::string> BoxListReport(const BoxList& list);

// The played game a double click on list line `line` (from 0) opens: 0 for
// a separator, a short line or no line.
int BoxListGameAt(const BoxList& list, int line);

}  // namespace zephra::season
