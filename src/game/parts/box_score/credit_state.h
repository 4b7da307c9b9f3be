#pragma once

namespace zephra::game {

// The statistics credits' own state in the game in progress.
struct CreditState {
  // The batter last credited with an at-bat, 0 none: one at-bat per batter.
  int LastCreditedBatter = 0;
  int DayNightIndex = 1;  // the day (1) or night (2) lines of this game
  // Credits skipped because a roster slot or team number lay outside its
  // table; the user is told of the first one of the game.
  int SkippedCredits = 0;
  bool SkippedCreditShown = false;
};

}  // namespace zephra::game
