#pragma once

#include <optional>

#include "store/records/players/player_record.h"

// How the pinch-hitter search weighs one bench player against the batter.
namespace zephra::manager {

// What the search reads of the game once, before it tries the roster.
struct ChoiceContext {
  int side = 1;  // batting
  int spot = 1;
  int batter = 0;  // 0: the spot is empty
  const store::PlayerRecord* batterRecord = nullptr;
  int position = 0;            // of the spot now
  int halfInningPosition = 0;  // of the spot when the half inning began
  int pitcherHand = 2;
  int batterHand = 2;
  int inning = 1;
  int scheduled = 9;
  int margin = 0;  // the batting side's runs minus the fielding side's
  bool runnerInScoringPosition = false;
  bool mustReplace = false;
  double batterValue = 0;
  bool pinchHitterIn = false;
  int pinchHitters = 0;
  int pitcherBattersFaced = 0;  // the fielding side's pitcher, today
  bool pitcherJustIn = false;   // the last log line tells a pitching change
  double modernFactor = 1;      // the margins shrink from the 2022 season on
  int teamSeason = 0;
  int teamGames = 0;  // wins plus losses so far
  bool requireRest = false;

  bool SpotFilled() const { return batter > 0; }
};

// A bench player's score as a pinch hitter for the spot; nothing when he is
// passed over. `firstChoice` is set when he is the team's first choice and
// the search is to stop at him. Draws.
std::optional<double> ScoreCandidate(const ChoiceContext& x, int slot, bool& firstChoice);

}  // namespace zephra::manager
