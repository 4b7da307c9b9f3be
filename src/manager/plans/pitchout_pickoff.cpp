/*
 * Chooses for the fielding side between a normal pitch, a pickoff throw and a pitchout.
 * ChoosePitchoutOrPickoff rules out hopeless situations, then WeighPickoff goes first and
 * WeighPitchout second, since a pickoff already called shuts the pitchout out. Both build a
 * percentage from the runner's real steal attempts, jump rating and speed, and cut it for throws
 * already made. The results go into the shared pitch calls and PickoffBase.
 */
#include <algorithm>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/plans/plan_calls.h"
#include "manager/plans/plan_situation.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

// His steal attempts per 600 times on base.
double AttemptsPer600(const store::PlayerRecord& p) {
  // The divisor is at-bats plus walks: 30 steals and 10 times caught in 500 at-bats and 99 walks
  // give 41 * 600 / 600 = 41.
  return (p.BattingExtra[1].SB + p.BattingExtra[1].CS + 1) * 600.0 / (p.SeasonBatting.AB + p.SeasonBatting.BB + 1);
}

// The first throw cuts the chance for certain, and each further one makes more of the random cuts
// likely. From four throws on all four apply: a factor of 0.5 leaves a sixteenth.
void HalveForThrows(double& chance, int throws, double factor) {
  if (throws >= 1) chance *= factor;
  if (throws >= RandomInt(2)) chance *= factor;
  if (throws >= RandomInt(3)) chance *= factor;
  if (throws >= RandomInt(4)) chance *= factor;
}

double PickoffChance(const store::PlayerRecord& runner, int base, double b1) {
  const game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  const double z = AttemptsPer600(runner);
  const int j = PlusHundredRating(runner.SBJump);
  const int run = runner.BaseRun;
  // A rate of 41 starts at about 201, so for active stealers the cuts below and the cap of 75
  // decide.
  double c = 4.9 * z;
  if (j >= RandomInt(6) + 4) c = 2 * j + 1.2 * c;
  // The three cuts add up, so the poorest jumps can fall to an eighth.
  if (j <= RandomInt(7)) c *= 0.5;
  if (j <= RandomInt(5)) c *= 0.5;
  if (j <= RandomInt(3)) c *= 0.5;
  // Holding the runner makes the throw three times as likely as not holding him.
  c *= r.HoldRunnerFlags[base] == 1 ? 1.5 : 0.5;
  if (b1 <= RandomInt(35) + 20) c *= 0.7;
  if (b1 >= RandomInt(35) + 50) c *= 1.3;
  if (run <= RandomInt(5)) c *= 0.8;
  if (5 * Uniform() > z && run <= RandomInt(5)) c *= 0.05;
  if (3 * Uniform() > z && run <= RandomInt(3)) c *= 0.05;
  // Two passes with fresh draws, so a slow runner may lose half, three quarters or nothing.
  for (int twice = 0; twice < 2; ++twice) {
    if (run <= RandomInt(3) + 3 && r.BasePercent[base] <= RandomInt(20) + 30) c *= 0.5;
  }
  HalveForThrows(c, g.Step.PickoffsThisInning, 0.5);
  HalveForThrows(c, g.Step.PickoffsThisBatter, 0.5);
  if (j <= RandomInt(3) && r.HoldRunnerFlags[base] == 0 && r.BasePercent[base] < RandomInt(20) + 30) c = 0;
  return std::min(c, 75.0);
}

// The pickoff throw (steps 3 to 6); true when it is thrown.
bool WeighPickoff(const PlanSituation& s, game::PitchStrategy kept) {
  game::GameState& g = game::Game();
  game::PitchCalls& calls = g.Play.Calls;
  const game::GameCounts& c = g.Counts;
  const double b1 = g.Records.BasePercent[1];
  const int limit = store::League().LeagueRules.MaxPickoffAttempts;
  // A limit of 0 means no limit. The throw before the last allowed one is already mostly held
  // back, and at the limit nearly always.
  if (limit != 0 && c.PickoffThrowCount + 1 >= limit && RandomInt(10) <= 9) return false;
  if (limit != 0 && c.PickoffThrowCount >= limit && RandomInt(100) <= 99) return false;
  if (calls.RunnerGoing[1]) return false;
  // From here on an unthrown pickoff leaves the strategy the caller wanted kept.
  calls.Strategy = kept;
  Calls().PickoffBase = 0;
  if (!(RandomInt(3) == 1 || c.PickoffThrowCount == 0)) return false;
  if (s.inning > 6 && b1 <= RandomInt(20) + 40) return false;
  if (b1 <= RandomInt(20) + 20 && RandomInt(10) <= 9) return false;
  // Finds the lead runner from third down. It stops at first without testing it, which relies on
  // the caller having ruled out empty bases.
  int base = 3;
  while (base > 1 && !s.On(base)) --base;
  const store::PlayerRecord& runner = PlayerOf(s.side, c.RunnerOnBase[base]);
  // Set before the remaining tests, so only the strategy tells whether a throw was really called.
  Calls().PickoffBase = base;
  if (s.bases == game::BaseState::FirstThird && RandomInt(10) <= 9) Calls().PickoffBase = 1;
  const int target = Calls().PickoffBase;
  const double chance = PickoffChance(runner, target, b1);
  if (RandomInt(100) > chance) return false;
  // Throws to second and third are rare even when the chance came up.
  if (target == 2 && RandomInt(100) <= 90) return false;
  if (target == 3 && RandomInt(100) <= 99) return false;
  int runners = 0;
  for (int b = 1; b <= 3; ++b) runners += s.On(b) ? 1 : 0;
  if (runners > 1 && RandomInt(100) <= 75) return false;
  const int slot = c.RunnerOnBase[base];
  const bool conservative = slot >= 1 && slot <= store::kRosterSlots &&
                            store::Sides().SidePlayers2(s.side, slot).ConservativeBaseRunning == 1;
  if (conservative && (s.inning > 5 || b1 < RandomInt(20) + 60)) return false;
  // A runner with more than two real games as a pitcher is left alone.
  if (runner.Pitching[1].G > 2) return false;
  calls.Strategy = game::PitchStrategy::Pickoff;
  return true;
}

double PitchoutChance(const store::PlayerRecord& runner, double b1) {
  const game::GameState& g = game::Game();
  const double z = AttemptsPer600(runner);
  const int j = PlusHundredRating(runner.SBJump);
  double q = 0.7 * z;
  if (j >= RandomInt(5) + 5 && b1 >= RandomInt(20) + 45) q = 2 * j + 1.1 * q;
  if (j <= RandomInt(2) + 4 && b1 <= RandomInt(35) + 25) q *= 0.2;
  if (j <= RandomInt(5)) q *= 0.3;
  if (5 * Uniform() > z && j <= RandomInt(5) + 1) q *= 0.05;
  if (3 * Uniform() > z && j <= RandomInt(3) + 2) q *= 0.05;
  // Six times as likely when the runner on first is being held.
  q *= g.Records.HoldRunnerFlags[1] == 1 ? 1.2 : 0.2;
  for (int twice = 0; twice < 2; ++twice) {
    if (runner.BaseRun <= RandomInt(4) + 4 && b1 <= RandomInt(25) + 35) q = 0;
  }
  if (j <= RandomInt(4)) q = 0;
  // One earlier pitchout to this batter leaves at most a tenth, a much harder cut than for
  // pickoffs.
  HalveForThrows(q, g.Step.PitchoutsThisInning, 0.3);
  HalveForThrows(q, g.Step.PitchoutsThisBatter, 0.1);
  if (g.Counts.Balls > 1) q *= 0.1;
  return std::min(q, 25.0);
}

void WeighPitchout(const PlanSituation& s) {
  game::GameState& g = game::Game();
  game::PitchCalls& calls = g.Play.Calls;
  const double b1 = g.Records.BasePercent[1];
  const bool firstRunner = s.bases == game::BaseState::First || s.bases == game::BaseState::FirstThird;
  // Needs a man on first with second base open, since only his steal is guarded against.
  if (!firstRunner || calls.Strategy == game::PitchStrategy::Pickoff) return;
  const store::PlayerRecord& runner = PlayerOf(s.side, g.Counts.RunnerOnBase[1]);
  if (RandomInt(3) == 1 && s.balls < 3 && RandomInt(100) <= PitchoutChance(runner, b1)) {
    calls.Strategy = game::PitchStrategy::Pitchout;
  }
  // A famous base stealer early in the count.
  const int j = PlusHundredRating(runner.SBJump);
  const bool noneYet = g.Step.PitchoutsThisInning == 0 && g.Step.PitchoutsThisBatter == 0;
  // This path does not use PitchoutChance or its cap of 25; it needs a first pitchout of the
  // inning and a runner good in jump, speed and real steals.
  if (noneYet && s.balls < 2 && j >= RandomInt(3) + 7 && RandomInt(10) + 75 <= b1 && b1 <= RandomInt(4) + 95 &&
      runner.BaseRun >= RandomInt(4) + 6 &&
      runner.BattingExtra[1].SB / (runner.SeasonBatting.AB + 1.0) > 0.03 + 0.07 * Uniform() && RandomInt(4) == 1) {
    calls.Strategy = game::PitchStrategy::Pitchout;
  }
}

}  // namespace

void ChoosePitchoutOrPickoff(int side) {
  game::GameState& g = game::Game();
  game::PitchCalls& calls = g.Play.Calls;
  if (side < 1 || side > 2) return;
  // `side` is in the field, so 3 - side gives the batting side: 1 becomes 2 and 2 becomes 1.
  const int batting = 3 - side;
  // A pitchout called earlier survives; any other strategy falls back to normal.
  const game::PitchStrategy kept =
      calls.Strategy == game::PitchStrategy::Pitchout ? game::PitchStrategy::Pitchout : game::PitchStrategy::Normal;
  Calls().PickoffBase = 0;
  const PlanSituation s = ReadPlanSituation(batting);
  if (s.bases == game::BaseState::Empty || s.difference > 2) return;
  // Late in the game a side that is ahead does not bother with the runner.
  if (s.trailBy > 0 && s.inning >= RandomInt(2) + 6) return;
  if (s.pitchByPitch && RandomInt(4) != 1) return;
  WeighPickoff(s, kept);
  WeighPitchout(s);
}

}  // namespace zephra::manager
