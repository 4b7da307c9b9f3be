/*
 * Decides whether a runner sent from first, with no one else on base, fails to get his jump. The
 * chance comes from his steals per hit, or from his running rating in early seasons, and is then
 * adjusted for the hold at first and the offence. When the roll succeeds, the steal is called off
 * and the pitch becomes a plain ball or strike.
 */
#include <algorithm>

#include "engine/step/computer_decisions.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kLastSeasonWithoutSteals = 1886;

double StealsPerHit(double steals, double hits) { return steals / hits; }

// The chance in percent that the runner on first gets no jump.
double NoJumpChance(const store::PlayerRecord& runner) {
  const double hits1 = runner.Batting(1, 1).H + runner.Batting(1, 2).H;
  const double steals1 = runner.BattingExtra[1].SB;
  // Ten steals on 99 hits give 25 - 10 / 100 * 200 = 5. Adding 1 to the hits avoids a division by
  // zero.
  double x = std::clamp(25 - steals1 / (hits1 + 1) * 200, 3.0, 25.0);
  // For these seasons the rating replaces the steals: a 5 gives 25 - 10.5 = 14.5.
  if (runner.Season <= kLastSeasonWithoutSteals) x = 25 - runner.BaseRun * 2.1;
  x *= 1.3;
  const double hits2 = runner.Batting(2, 1).H + runner.Batting(2, 2).H;
  const double steals2 = runner.BattingExtra[2].SB;
  const bool hitsEnough = hits1 > RandomInt(30);
  const bool stealsEnough = steals1 >= RandomInt(5);
  const bool replayStealsEnough = steals2 >= RandomInt(5);
  if (runner.Season > kLastSeasonWithoutSteals && hits2 > 30 && hitsEnough && stealsEnough && replayStealsEnough) {
    // Above 1 he has stolen more often per hit in the second record than in the first, which
    // raises his chance of no jump; below 1 lowers it. This pulls the two rates together.
    const double q = StealsPerHit(steals2, hits2) / StealsPerHit(steals1, hits1);
    if (q >= 1 + store::NextRandom() * 0.2) {
      x *= 1.5;
    } else if (q <= 1 - store::NextRandom() * 0.2) {
      x *= 0.5;
    }
  }
  return std::clamp(x, 1.0, 90.0);
}

}  // namespace

void ApplyStealJump() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  const bool firstOnly = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  if (!firstOnly || !k.RunnersGoing || k.HitAndRunOn || k.RunAndHitOn || k.PickoffAttempt || c.Balls >= 3 ||
      c.Strikes >= 2 || k.Strategy == game::PitchStrategy::Pitchout) {
    return;
  }
  const store::PlayerRecord* runner = game::PlayerAt(c.BattingSide, c.RunnerOnBase[1]);
  if (runner == nullptr) return;
  double x = NoJumpChance(*runner);
  if (k.FirstBaseHoldMode == game::FirstBaseHold::Behind) x *= 0.3;
  const bool humanOffence = g.SideManagerType[c.BattingSide] == game::ManagerType::Human;
  if (humanOffence && g.Records.BasePercent[1] >= RandomInt(20) + 50) x *= 1.1;
  if (g.Manual.ManualEntryOn) x = 0;
  if (RandomInt(100) > x) return;
  g.Play.Result = RandomInt(2) == 1 ? game::ResultCode::Strike : game::ResultCode::Ball;
  k.RunnersGoing = false;
  // Both the common flag and the flags of each base are cleared, so no runner is still marked as
  // going.
  k.RunnerGoing = {};
  g.Play.StealCalledOff = 1;
}

}  // namespace zephra::engine
