/*
 * Works out, for a single, the percent chance that the man on each base takes one more. Everybody
 * has already moved up one by then, so index 1 is the batter, 2 the man who began on first and 3
 * the man who began on second. ComputeSingleSafeChances writes all three into the shared
 * Advance.SafeChance from the ball, the arm, speed and outs; FinishSingleSafeChances then caps,
 * floors and trims them in place. The second reads DecisionBase, so the lead runner has to be
 * found between the two calls.
 */
#include <algorithm>

#include "engine/runners/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

// Rounds after each factor, so chained adjustments stay whole numbers and changing their order can
// change the result.
int Times(int s, double factor) { return static_cast<int>(store::RoundHalfEven(s * factor)); }

// With no fielder found the arm counts as 0, which passes the weak-arm tests in BaseChance and so
// favours the runners.
int Arm() {
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  return fielder != nullptr ? fielder->OutfieldArm : 0;
}

int BaseValue(int base) {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.BattedBallType == game::BattedBall::Bloop) return game::Game().Counts.Outs == 2 ? 90 : 40;
  if (play.BattedBallType == game::BattedBall::Liner) return 40;
  switch (play.HitDepth) {
    case game::BallDepth::Short:
      return 45;
    case game::BallDepth::Medium:
      return 40;
    case game::BallDepth::Long:
    case game::BallDepth::LongPlus:
      return 35;
    // Any other depth keeps what SafeChance already held for this base, so here the result depends
    // on the array's content before the call.
    default:
      return play.Advance.SafeChance[base];
  }
}

bool Conservative(int base) {
  const game::GameCounts& c = game::Game().Counts;
  return c.RunnerOnBase[base] != 0 &&
         store::Sides().SidePlayers2(c.BattingSide, c.RunnerOnBase[base]).ConservativeBaseRunning != 0;
}

// The runner's chance to take the next base safely, for one base.
int BaseChance(int base, int a) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int speed = game::RunnerSpeed(base);
  int s = BaseValue(base);
  if (c.Outs == 2) {
    // With a base value of 40 and speed 5: 40 * 1.2 + 35 = 83, then 93 with the speed; for base 2,
    // 93 * 1.1 rounds to 102, plus 5 is 107, before the random bonuses.
    s = Times(s, 1.2) + 35;
    s += 2 * speed;
    if (base == 2) s = Times(s, 1.1) + speed;
    if (a <= RandomInt(7)) s += 10;
    if (a <= RandomInt(5)) s += 10;
    s += RandomInt(10);
  }
  // Speed 5 is neutral, since 3 * 5 - 15 = 0; speed 8 adds 9.
  if (c.RunnerOnBase[base] != 0) s += 3 * speed - 15;
  if (g.Play.FielderPosition >= 7 && g.Play.FielderPosition <= 9) {
    // An arm of 3 adds 5 and an arm of 8 takes 5 away.
    s += static_cast<int>(store::RoundHalfEven(2 * (5.5 - a)));
    if (a <= RandomInt(4)) s = Times(s, 1.3) + 25;
    if (a <= RandomInt(4) && s >= RandomInt(20) + 30) s = Times(s, 1.3) + 25;
    if (a >= RandomInt(4) + 6) s = Times(s, 0.9) - 5;
  }
  if (RandomInt(3) == 1 && (RandomInt(10) == 1 || c.Outs < 2)) {
    if (a <= RandomInt(5)) {
      if (s >= RandomInt(15) + 45) s += 25 + RandomInt(20);
      if (a <= RandomInt(5) && s > RandomInt(25) + 75) s = 100;
    }
    if (c.Outs < 2 && a >= RandomInt(5) + 5) {
      if (s >= RandomInt(15) + 55) s -= 5 + RandomInt(15);
      if (s >= RandomInt(15) + 75) s -= 10 + RandomInt(15);
    }
  }
  if (c.Outs < 2 && g.Play.ChanceResult == game::ResultCode::OutfieldChance) s = Times(s, 0.5);
  if (base == 2) s -= 10;
  if (Conservative(base)) s = Times(s, 0.85 * store::NextRandom());
  s += RandomInt(10) - RandomInt(10);
  return std::max(s, 1);
}

// The factor of the chance at third from the runner on second, by the
// fielder and where the ball went.
double SecondBaseFactor() {
  struct Row {
    int Fielder;
    int Location;  // 0 any other
    double Factor;
  };
  // The first matching row wins, so a fielder's 0 row must stay behind his exact locations.
  // Fielder 8 gets 1.15 at 89 but 1.05 at 70; fielder 7 has no 0 row and falls through to 1.
  constexpr Row kRows[] = {{7, 70, 0.95}, {7, 78, 1.2}, {8, 78, 1},   {8, 89, 1.15}, {8, 0, 1.05},
                           {9, 89, 1.1},  {9, 90, 1.3}, {9, 0, 1.2}};
  const game::CurrentPlay& play = game::Game().Play;
  for (const Row& row : kRows) {
    if (row.Fielder == play.FielderPosition && (row.Location == play.HitLocation || row.Location == 0)) {
      return row.Factor;
    }
  }
  return 1;
}

bool LongDetail() {
  const game::BallDepth d = game::Game().Play.HitDepthDetail;
  return d == game::BallDepth::Long || d == game::BallDepth::LongPlus || d == game::BallDepth::LongPlusPlus;
}

void RaiseForHitAndRun(store::Array1<int, 1, 3>& s) {
  s[3] = Times(s[3], 1.2) + 25;
  s[2] = Times(s[2], 1.2) + 25;
  for (int base = 2; base <= 3; ++base) {
    const int g = game::RunnerSpeed(base);
    if (g >= RandomInt(5) + 3) s[base] = Times(s[base], 1.2) + 20;
    if (g >= RandomInt(3) + 5) s[base] = Times(s[base], 1.2) + 20;
    // The floor is 90 plus the speed, so a runner of speed 6 who passes the draw has at least 96.
    if (g >= RandomInt(4) && s[base] < g + 90) s[base] = g + 90;
  }
}

bool HitAndRun() {
  const game::PitchCalls& k = game::Game().Play.Calls;
  return k.HitAndRunOn || k.RunAndHitOn;
}

}  // namespace

void ComputeSingleSafeChances() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  store::Array1<int, 1, 3>& s = g.Play.Advance.SafeChance;
  const int a = Arm();
  for (int base = 1; base <= 3; ++base) s[base] = BaseChance(base, a);
  if (game::SideTeamSeason(c.BattingSide) < RandomInt(40) + 1930) {
    for (int base = 1; base <= 3; ++base) s[base] += 15;
  }
  // Skipped on a full count, where 3 + 2 = 5. A HoldRunners of 3 adds 3 * 1.3 = 3.9, turning 50
  // into 54; a value above 6 lowers the chance.
  if (c.Outs < 2 && c.Balls + c.Strikes < 5) {
    s[2] = static_cast<int>(store::RoundHalfEven(s[2] + (6 - game::Pitcher().HoldRunners) * 1.3));
  }
  if (g.Play.FielderPosition != 7) s[3] += 5;
  if (g.Play.Calls.Outfield == game::OutfieldAlignment::In && !LongDetail()) {
    for (int base = 1; base <= 3; ++base) s[base] -= 20;
  }
  if (s[2] < RandomInt(25) + 50) s[2] = Times(s[2], 1.1);
  if (s[3] < RandomInt(25) + 50) s[3] = Times(s[3], 1.1);
  s[2] = Times(s[2], SecondBaseFactor());
  s[1] = Times(s[1], 0.9);
  // Comes last, so that the factors above cannot cut the hit-and-run floors again.
  if (HitAndRun()) RaiseForHitAndRun(s);
}

void FinishSingleSafeChances() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  store::Array1<int, 1, 3>& s = g.Play.Advance.SafeChance;
  for (int base = 1; base <= 3; ++base) {
    if (s[base] > 100) s[base] = 100;
    // A capped 100 would otherwise often mean certainty; this draw brings some of them back to the
    // nineties.
    if (s[base] == 100 && RandomInt(2) == 1) s[base] = 90 + RandomInt(10);
    if (s[base] < 1) s[base] = 1;
  }
  if (HitAndRun()) {
    for (int base = 2; base <= 3; ++base) {
      if (s[base] < RandomInt(5) + 80) s[base] = 80 + RandomInt(5);
    }
  }
  if (c.Outs == 2 && c.Balls == 3 && c.Strikes == 2) {
    // Set after the cap on purpose of order: 130 * 0.97 rounds to 126, which still exceeds the 99
    // and 100 limits that send the runner and rule out a throw.
    constexpr int kForced = 130;
    switch (c.BaseSituation) {
      case game::BaseState::First:
        s[1] = s[2] = kForced;
        break;
      case game::BaseState::FirstSecond:
        s[2] = s[3] = kForced;
        break;
      case game::BaseState::Loaded:
        s[1] = s[2] = s[3] = kForced;
        break;
      default:
        break;
    }
  }
  if (c.Outs == 2 && g.Play.DecisionBase == 2) {
    int w = 0;
    if (g.Play.BattedBallType == game::BattedBall::Bloop) {
      w = 75;
    } else if (g.Play.BattedBallType != game::BattedBall::Liner) {
      // Indexed by the numeric HitDepth, with 0 meaning no floor. Depth 1 and speed 6 give 12 + 85
      // = 97, which the last trim makes 94.
      constexpr int kByDepth[] = {0, 85, 78, 71};
      const int depth = static_cast<int>(g.Play.HitDepth);
      w = depth >= 1 && depth <= 3 ? kByDepth[depth] : 0;
    }
    if (w != 0) s[2] = std::max(s[2], 2 * game::RunnerSpeed(2) + w);
  }
  for (int base = 1; base <= 3; ++base) s[base] = Times(s[base], 0.97);
}

}  // namespace zephra::engine
