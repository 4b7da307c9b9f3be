#pragma once

#include <string>
#include <vector>

namespace zephra::postgame {

// One player of the winning side as the headline reads his game line.
struct HeadlineHitter {
  std::string LastName;
  int RBI = 0;
  int H = 0;
  int Doubles = 0;
  int Triples = 0;
  int HR = 0;
};

// What the headline of a finished game is built from.
struct HeadlineFacts {
  std::string WinnerName;
  std::string LoserName;
  int WinnerRuns = 0;
  int LoserRuns = 0;
  // Runs each side scored in the last inning played.
  int WinnerLastInningRuns = 0;
  int LoserLastInningRuns = 0;
  int Inning = 9;
  int LoserHits = 0;
  int WinnerPitchersUsed = 0;
  std::string WinningPitcherLastName;
  std::string StarterLastName;
  int StarterStrikeouts = 0;
  // The winning side's players on its team, in roster-slot order.
  std::vector<HeadlineHitter> Hitters;
};

// The headline of the game with its score, drawing each choice of words.
std::string BuildGameHeadline(const HeadlineFacts& facts);

}  // namespace zephra::postgame
