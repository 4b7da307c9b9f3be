#pragma once

#include "store/records/players/player_record.h"

namespace zephra::engine {

// What a runner's real season says of his stealing: his steals and times
// caught (an estimate for an early season whose team kept none), his
// attempts, his success percentage and his real batting figures.
struct RunnerStealFigures {
  bool Specialist = false;  // a pinch runner: hardly a time at bat, many steals
  double Steals = 0;        // s
  double Caught = 0;        // c
  double Attempts = 0;      // a, at least 1
  int SuccessPercent = 0;   // p
  int RealSteals = 0;       // his recorded real steals
  int RealCaught = 0;
  int ReplaySteals = 0;
  int ReplayCaught = 0;
  double RealAtBats = 0;  // against both hands
  double ReplayAtBats = 0;
  double WalksAndSingles = 0;  // real, against both hands
  int EstimatedSeason = 0;     // the era season of an estimate, 0 none
};

// The figures of `runner`, who bats for the batting side.
RunnerStealFigures StealFiguresOf(const store::PlayerRecord& runner);

}  // namespace zephra::engine
