/*
 * Makes one pitch from the chances `CalcPitchChances` leaves behind. A ball in play ends
 * `DrawPitch` at once with true and no result set here; otherwise `DrawBallOrStrike` writes the
 * outcome to `Play.Result`. The count is read but not advanced here.
 */
#include "engine/outcome/pitch_model/pitch_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/outcome/pitch_model/era_rates.h"
#include "engine/outcome/pitch_model/pitch_chances.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// A two-strike strike fouled off: more often with balls in the count, less
// often for a batter or pitcher who strikes out more than he walks.
bool TwoStrikeFoul() {
  const game::GameState& g = game::Game();
  const game::PitchApproach& a = g.Outcome.Pitch;
  const double q = RatioToLeague(a.BatterKWRatio, a.BatterEraKWRatio);
  double v = 38 + (g.Counts.Balls >= 3 ? 20 : g.Counts.Balls == 2 ? 10 : g.Counts.Balls == 1 ? 5 : 0);
  // A ratio of 1 changes nothing here or in the pitcher's step: with three balls and both ratios
  // 1, the chance stays 38 + 20 = 58 per cent.
  v = v - 3 * q + 3;
  if (a.BatterKWRatio > 0 && std::lround(a.BatterEraKWRatio) != 0) {
    if (q < 1 - store::NextRandom()) {
      v *= 1.3;
    } else if (q > 1 + store::NextRandom()) {
      v *= 0.7;
    }
  }
  v = v - 5 * RatioToLeague(a.PitcherKWRatio, a.PitcherEraKWRatio) + 5;
  v = std::clamp(v, 10.0, 95.0);
  return store::RandomInt(100) <= v;
}

}  // namespace

bool DrawPitch() {
  CalcPitchChances();
  if (game::Game().Outcome.Pitch.BallInPlayNow == 1) return true;
  DrawBallOrStrike();
  return false;
}

void DrawBallOrStrike() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ResultCode& result = g.Play.Result;
  const float u = store::NextRandom();
  // `StrikeChance` is a share of 1, not a per cent; a draw equal to it is a ball.
  if (!(static_cast<float>(g.Outcome.Pitch.StrikeChance) > u)) {
    result = c.Balls + 1 >= c.BallsForWalk ? game::ResultCode::Walk : game::ResultCode::Ball;
    return;
  }
  result = game::ResultCode::Strike;
  if (g.Play.Calls.TakePitchOn != 1) {
    bool foul = false;
    if (c.Strikes == 0) {
      foul = store::RandomInt(100) <= 23;
    } else if (c.Strikes == 1) {
      foul = store::RandomInt(100) <= 28;
    } else {
      foul = TwoStrikeFoul();
      // Long plate appearances get extra chances of a foul, from the 7th to 9th pitch and again
      // from the 11th to 13th. They can set the foul but not clear it.
      if (c.PlateAppearancePitches >= store::RandomInt(3) + 6 && store::RandomInt(100) <= 75) foul = true;
      if (c.PlateAppearancePitches >= store::RandomInt(3) + 10 && store::RandomInt(100) <= 75) foul = true;
    }
    if (foul) result = game::ResultCode::Foul;
  }
  // Tested after the foul, so a foul with two strikes does not strike the batter out.
  if (result == game::ResultCode::Strike && c.Strikes + 1 >= c.StrikesForStrikeout) result = game::ResultCode::Strikeout;
}

}  // namespace zephra::engine
