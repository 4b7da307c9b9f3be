/*
 * Turns the current animation step into `PathRatio`, a share of the ball's arc height, with one
 * curve for flies, one for an arc that ends in a roll, and a hop schedule for grounders. The
 * schedule is drawn at random once, kept in the shared animation state and read back on later
 * steps. Landings shrink the stored arc, so the steps have to come in order, with one call for
 * each.
 */
#include "gamescreen/presentation/ball_height.h"

#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

using game::ResultCode;

int Int(double value) { return static_cast<int>(std::floor(value)); }

// The grounder's hops, drawn on its first step.
void DrawHops() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const double sY = a.FieldScaleHeight;
  int count = g.Play.PlayEventFlagB > 0 ? g.Play.PlayEventFlagB : 1;
  switch (v.HitDepth) {
    case game::BallDepth::Short: count = std::min(count, 5); break;
    case game::BallDepth::Long: count = std::min(count, 2); break;
    case game::BallDepth::LongPlus: count = 1; break;
    default: count = std::min(count, 4); break;
  }
  if (v.HardHopperFlag == 1) count = 1;
  if (g.Play.WeakGrounderFlag == 1) count = R(2) + 3;
  a.BallArcHeight = -(200 + R(50)) * sY;
  const bool highHop = g.Play.Result == ResultCode::Single && g.Play.BattedBallType == game::BattedBall::HighHop;
  if (highHop || v.HardHopperFlag == 1) a.BallArcHeight -= (R(100) + 100) * sY;
  // Heights are negative, so these limits keep the arc between 150 and 300 scaled units. The extra
  // lift adds at least 100 to at least 200, so those balls end at the 300 limit.
  a.BallArcHeight = std::clamp(a.BallArcHeight, -300 * sY, -150 * sY);
  a.FirstHopHeight = -(200 + R(25)) * sY;
  const int n = static_cast<int>(a.AnimStepCount);
  // At most one hop per six steps: 14 steps allow two, fewer than six allow none.
  count = std::clamp(std::min(count, n / 6), 0, 5);
  a.BounceCount = count;
  a.BounceSteps = {};
  // The slot after the last bounce closes its interval at the final step. With no bounces this
  // slot is `s[1]`, which the next draw replaces, and the ball rolls from there.
  a.BounceSteps[count + 1] = n;
  auto& s = a.BounceSteps;
  s[1] = Int(n * (0.2 + 0.2 * Rnd()) + 0.5);
  if (count == 1) {
    s[1] = Int(n * (0.4 + 0.4 * Rnd()) + 0.5);
  } else if (count == 2) {
    s[1] = Int(n * (0.25 + 0.25 * Rnd()) + 0.5);
    const double g2 = 0.55 + 0.15 * Rnd();
    s[2] = Int(n * g2 + (1 - g2) * s[1] + 0.5);
  } else if (count >= 3) {
    double h = 0.2 + 0.15 * Rnd();
    if (count >= R(2) + 2) h = 0.15 + 0.12 * Rnd();
    s[1] = Int(n * h + 0.5);
    const int k = Int(static_cast<double>(n - s[1]) / count);
    // With 40 steps, three bounces and a first landing at 8, `k` is 10 and the bounces fall at 8,
    // 19 and 28; the last interval takes the remainder.
    for (int j = 2; j <= count; ++j) s[j] = s[j - 1] + k + (j == 2 ? 1 : 0) - (j == count ? 1 : 0);
  }
  // At least 1, because `GroundHeight` divides by it.
  a.FirstHopApexStep = std::max(1, Int(0.5 + (0.4 + 0.08 * Rnd()) * s[1]));
}

int GroundHeight() {
  AnimationState& a = Animation();
  if (!a.BounceSetupDone) {
    DrawHops();
    a.BounceSetupDone = true;
  }
  const int s = static_cast<int>(a.AnimStep);
  const auto& steps = a.BounceSteps;
  const int apex = a.FirstHopApexStep;
  // The ratio is a share of `BallArcHeight`, so the first hop is rescaled to it: -220 against -300
  // peaks at 0.73.
  const double q = a.BallArcHeight != 0 ? a.FirstHopHeight / a.BallArcHeight : 0;
  int extra = 0;
  if (s <= apex) {
    a.PathRatio = q * s / apex;
  } else if (s < steps[1]) {
    // The fall takes as many steps as the rise; if the landing comes later than that, the clamp at
    // the end holds the ball on the ground.
    a.PathRatio = q * (1 - static_cast<double>(s - apex) / apex);
  } else if (s == steps[1]) {
    a.PathRatio = 0;
  } else {
    a.PathRatio = 0;
    for (int j = 1; j <= a.BounceCount; ++j) {
      const int from = steps[j];
      const int to = steps[j + 1];
      if (s <= from || s > to) continue;
      const int top = Int(0.5 + (from + to) / 2.0);
      if (s == from + 1) extra = 2;
      if (s < top) {
        a.PathRatio = static_cast<double>(s - from) / (top - from);
      } else if (s == top) {
        a.PathRatio = 1;
        extra += 1;
      } else if (s < to) {
        a.PathRatio = 1 - static_cast<double>(s - top) / (to - top);
      } else {
        a.PathRatio = 0;
        // Each landing cuts the next hop to 60 to 75 percent, say -300 to -210. `min` picks the
        // taller of two negative heights, so a hop keeps at least half the ball's scaled height.
        a.BallArcHeight *= 0.6 + 0.15 * Rnd();
        const double lowest = -0.5 * GameScreen().Get("Ball").Rect.Height * a.FieldScaleHeight;
        a.BallArcHeight = std::min(a.BallArcHeight, lowest);
      }
      break;
    }
  }
  a.PathRatio = std::clamp(a.PathRatio, 0.0, 1.0);
  return extra;
}

}  // namespace

int BallHeightAtStep() {
  AnimationState& a = Animation();
  const ResultCode kind = ShownPlay().AnimResultCode;
  using RC = ResultCode;
  // Kinds in neither group keep the path that was chosen before the animation began.
  if (play::Any(kind, {RC::FlyOut, RC::FlyOutError, RC::PopOutError, RC::PopOut, RC::LineOut})) {
    a.BallPathKind = BallPath::Air;
  } else if (play::GroundKind(kind)) {
    a.BallPathKind = BallPath::Ground;
  }
  const double r = a.AnimStepCount > 0 ? a.AnimStep / a.AnimStepCount : 1;
  const bool last = a.AnimStep >= a.AnimStepCount;
  switch (a.BallPathKind) {
    case BallPath::Air:
      if (last) {
        a.PathRatio = 0;
        a.BallArcHeight = 0;
      } else {
        // Rises to 1 at half the steps, then falls slowly at first: 0.97 just past the middle,
        // 0.67 at 80 percent.
        a.PathRatio = r < 0.5 ? std::pow(r / 0.5, 0.85) : 1 - std::pow(r, 5);
      }
      return 0;
    case BallPath::Mix:
      if (a.AnimStep == 1) {
        const bool bloop = game::Game().Play.BattedBallType == game::BattedBall::Bloop;
        a.BallArcHeight = -((bloop ? 1500 : 700) + R(500)) * a.FieldScaleHeight;
      }
      a.PathRatio = r <= 0.42 ? r : r <= 0.84 ? 1 - r : 0;
      return 0;
    case BallPath::Ground: return GroundHeight();
    case BallPath::None: return 0;
  }
  return 0;
}

}  // namespace zephra::gamescreen
