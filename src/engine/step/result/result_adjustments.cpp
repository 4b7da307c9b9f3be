/*
 * Corrects the drawn result for the game situation before it is dispatched. `AdjustResult`
 * rewrites the result code in place and returns how a good bunt plays, which `DispatchResult`
 * takes as its argument. The bunt error draw is shared with the handling of bad bunts and reads
 * the fielder's position, so that must be set first.
 */
#include "engine/step/result/result_adjustments.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

bool DrawBuntError() {
  const game::GameState& g = game::Game();
  const int position = g.Play.FielderPosition;
  double e = 0;
  if (position >= 1 && position <= 9) {
    if (const store::PlayerRecord* fielder = game::PlayerAt(g.Counts.FieldingSide, g.Counts.Fielders(g.Counts.FieldingSide, position))) {
      const store::FieldingStatLine& real = fielder->Fielding(position, 1);
      // 2 errors and 199 assists give 2 * (10 + 1) = 22 chances in 1000; 5 errors would give 52
      // and are cut to 50. Without a fielder `e` stays 0, which the draw, starting at 1, never
      // meets.
      e = std::min(2 * (1000.0 * real.E / (real.A + 1) + 1), 50.0);
    }
  }
  return store::RandomInt(1000) <= e;
}

namespace {

BuntPlay GoodBuntKind() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  BuntPlay kind = BuntPlay::GroundBall;
  if (c.BaseSituation == game::BaseState::Empty || c.Outs == 2) kind = BuntPlay::Single;
  if (g.Play.Calls.Bunt == game::BuntKind::Sacrifice && store::RandomInt(30) == 1) {
    const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
    // A running rating of 6 beats the draw six times in ten.
    if (batter != nullptr && batter->BaseRun >= store::RandomInt(10)) kind = BuntPlay::Single;
  }
  if (g.Play.FielderPosition == 0) g.Play.FielderPosition = g.Play.HitLocation;
  // Drawn last, so an error overrides a single chosen above.
  if (DrawBuntError()) kind = BuntPlay::BuntError;
  return kind;
}

}  // namespace

BuntPlay AdjustResult() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  game::ResultCode& result = g.Play.Result;
  // Done first, so a good bunt into a pitchout never reaches the bunt draws below.
  if (k.BuntOn && k.Strategy == game::PitchStrategy::Pitchout) result = game::ResultCode::Pitchout;
  const bool droppedThird = result == game::ResultCode::StrikeoutError || result == game::ResultCode::StrikeoutErrorSecond;
  if (droppedThird && c.RunnerOnBase[1] != 0 && c.Outs <= 1) result = game::ResultCode::Strikeout;
  const BuntPlay kind = result == game::ResultCode::GoodBunt ? GoodBuntKind() : BuntPlay::GroundBall;
  // `DrawOrSetResult` leaves None when a squeeze draws a mere ball, strike, walk or strikeout; a
  // bunt then becomes a strikeout or a bad bunt, half each.
  if (result == game::ResultCode::None && k.BuntOn) result = store::RandomInt(2) == 1 ? game::ResultCode::Strikeout : game::ResultCode::BadBunt;
  return kind;
}

}  // namespace zephra::engine
