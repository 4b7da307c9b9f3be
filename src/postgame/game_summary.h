#pragma once

#include <string>

#include "store/records/indexed_array.h"

namespace zephra::postgame {

// The game summary of a finished game: the winning pitcher's line, a line
// per side and each side's three top performers with their scores, and the
// player of the game.
struct GameSummary {
  std::string GameSummaryHeadline;
  store::Array1<std::string, 1, 2> GameSummarySideNotes;
  // (side, performer 1..3).
  store::Array2<std::string, 1, 2, 1, 3> GameSummaryHitterLines;
  store::Array2<int, 1, 2, 1, 3> GameSummaryHitterScores{};
  int GameMvpSlot = 0;  // roster slot on the winning side, 0 none
  int GameMvpScore = 0;
  std::string GameMvpText;  // first and last name, empty when none
  int GameSummaryMark = 0;  // 99 once the summary was built
  int GameSummaryScheduleGame = 0;
  // The record the finished game takes among the played games.
  int PlayedGameNumber = 0;
  // Each side's home runs by its own team's players.
  store::Array1<int, 1, 2> TeamHomeRuns{};
};

}  // namespace zephra::postgame
