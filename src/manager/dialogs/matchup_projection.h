#pragma once

#include "game/parts/outcome_state.h"

// The projected outcome of one batter against one pitcher, as the bullpen
// shows it: the outcome model's analysis pass, which plays nothing. A
// result is kept per pitcher and batter until the game moves on, so the
// bullpen's rebuilds after each click cost no pass they already made.
namespace zephra::manager::dialogs {

struct Matchup {
  game::ChanceTable Chances;  // per 1000 plate appearances
  double RunChance = 0;       // per cent
  bool UsagePenalty = false;        // the pitcher's rates are cut for overuse
  bool Incomplete = false;          // batter or pitcher missing: nothing projected
  bool BatterUsagePenalty = false;  // the batter's rates are cut for overuse
};

// `batter` of the side at bat against `pitcher` of `pitchingSide`.
const Matchup& ProjectedMatchup(int pitchingSide, int pitcher, int batter);
// Forgets every kept result (a test, or a new game).
void ForgetMatchups();
// How many analysis passes have run: the cache's test and benchmark read it.
long MatchupPassCount();

}  // namespace zephra::manager::dialogs
