/*
 * Settles a pitch's result before it is played, rewriting the play's code in place and choosing
 * how a good bunt turns out. The kind AdjustResult returns matters only when the code is GoodBunt.
 * DrawBuntError also serves bad bunts and reads the play's fielder position, so that must be set
 * first.
 */
#include "engine/step/result_adjustments.h"

#include <algorithm>

#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

bool DrawBuntError() {
  const GameState& g = Game();
  const int position = g.Play.FielderPosition;
  double e = 0;
  if (position >= 1 && position <= 9) {
    if (const store::PlayerRecord* fielder = PlayerAt(g.Counts.FieldingSide, g.Counts.Fielders(g.Counts.FieldingSide, position))) {
      const store::FieldingStatLine& real = fielder->Fielding(position, 1);
      // With E 1 and A 99 this is 2 * (10 + 1) = 22 in 1000; a fielder without errors still has 2
      // in 1000.
      e = std::min(2 * (1000.0 * real.E / (real.A + 1) + 1), 50.0);
    }
  }
  return store::RandomInt(1000) <= e;
}

namespace {

BuntPlay GoodBuntKind() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  BuntPlay kind = BuntPlay::GroundBall;
  if (c.BaseSituation == BaseState::Empty || c.Outs == 2) kind = BuntPlay::Single;
  if (g.Play.Calls.Bunt == BuntKind::Sacrifice && store::RandomInt(30) == 1) {
    const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
    if (batter != nullptr && batter->BaseRun >= store::RandomInt(10)) kind = BuntPlay::Single;
  }
  if (g.Play.FielderPosition == 0) g.Play.FielderPosition = g.Play.HitLocation;
  // Drawn last, so an error replaces a single as well as a ground ball.
  if (DrawBuntError()) kind = BuntPlay::BuntError;
  return kind;
}

}  // namespace

BuntPlay AdjustResult() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const PitchCalls& k = g.Play.Calls;
  ResultCode& result = g.Play.Result;
  if (k.BuntOn && k.Strategy == PitchStrategy::Pitchout) result = ResultCode::Pitchout;
  const bool droppedThird = result == ResultCode::StrikeoutError || result == ResultCode::StrikeoutErrorSecond;
  // With first occupied and fewer than two outs the batter may not run on a dropped third strike,
  // so it is a plain strikeout.
  if (droppedThird && c.RunnerOnBase[1] != 0 && c.Outs <= 1) result = ResultCode::Strikeout;
  const BuntPlay kind = result == ResultCode::GoodBunt ? GoodBuntKind() : BuntPlay::GroundBall;
  if (result == ResultCode::None && k.BuntOn) result = store::RandomInt(2) == 1 ? ResultCode::Strikeout : ResultCode::BadBunt;
  return kind;
}

}  // namespace zephra::engine
