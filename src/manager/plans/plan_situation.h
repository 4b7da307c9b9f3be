#pragma once

#include "game/parts/codes.h"

// The score, inning and runners a pre-pitch plan weighs, read once per call
// from the game; no allocation.
namespace zephra::manager {

struct PlanSituation {
  int side = 1;   // the side the plan is made for
  int other = 2;  // its opponent
  int inning = 1;
  int scheduled = 9;
  int outs = 0;
  int balls = 0;
  int strikes = 0;
  int trailBy = 0;     // the opponent's runs minus the side's
  int difference = 0;  // the run difference, absolute
  game::BaseState bases = game::BaseState::Empty;
  bool pitchByPitch = false;

  // The side trails by k or more.
  bool Trailing(int k = 1) const { return trailBy >= k; }
  // `Inning` >= `ScheduledInnings` - k.
  bool Late(int k) const { return inning >= scheduled - k; }
  bool On(int base) const { return game::Occupied(bases, base); }
};

// The situation of `side` against the other game side, with the game's
// `BaseSituation` rebuilt from the runners.
PlanSituation ReadPlanSituation(int side);

// A uniform draw in [0, 1).
double Uniform();

// The jump rating (0..10) is stored plus 100 in the record.
inline int PlusHundredRating(int stored) { return stored - 100; }

}  // namespace zephra::manager
