/*
 * Holds the computer manager's yes-or-no rules for the extra base on a single, plus the rare sign
 * mix-ups. Each Computer function compares the chances in Advance.SafeChance with randomly shifted
 * thresholds that depend on inning, score, outs and the manager's tendency. The rules run from top
 * to bottom and a later one overrides an earlier one, so their order is part of the behavior.
 * DecisionBase and TrailingBase must be set before the rules that read them.
 */
#include <cstdlib>

#include "engine/runners/single_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kTryForExtraBase = 1;
constexpr int kThrowForRunners = 11;

int Tendency(int side, int item) {
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team number gets 3, the neutral value: 5 * 3 - 15 = 0 shifts no
  // threshold.
  return store::IsTeamNumber(team) ? store::Managers(team).Tendencies[item] : 3;
}

int Lead() { return game::Game().Play.DecisionBase; }
int LeadChance() { return game::Game().Play.Advance.SafeChance[Lead()]; }
int TrailChance() { return game::Game().Play.Advance.SafeChance[game::Game().Play.Advance.TrailingBase]; }

// Rule 4: the batting side behind late holds its runner, more so the later
// the inning.
bool HeldWhenBehind(int s) {
  const game::GameCounts& c = game::Game().Counts;
  const int k = c.ScheduledInnings;
  const int lead = FieldingLead();
  if (c.Inning <= k - 4) return s <= RandomInt(5) + 43 && lead >= 2 + RandomInt(3);
  if (c.Inning == k - 3) return s <= RandomInt(5) + 46 && lead >= 1 + RandomInt(3);
  if (c.Inning == k - 2) return s <= RandomInt(5) + 50 && lead >= 1 + RandomInt(2);
  // In the eighth of nine innings, a runner with a chance of 50 stays put when his side is two or
  // more runs down.
  if (c.Inning == k - 1) return s <= RandomInt(5) + 52 && lead >= 2;
  return s <= RandomInt(5) + 56 && lead >= RandomInt(2);
}

}  // namespace

int TryForExtraBaseTendency() { return Tendency(game::Game().Counts.BattingSide, kTryForExtraBase); }
int ThrowForRunnersTendency() { return Tendency(game::Game().Counts.FieldingSide, kThrowForRunners); }

// Positive when the batting side trails: 5 runs for the fielding side against 3 gives 2.
int FieldingLead() {
  const game::GameCounts& c = game::Game().Counts;
  return c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
}

bool ComputerSendsLeadRunner() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int s = LeadChance();
  const int d = Lead();
  const int t = TryForExtraBaseTendency();
  // A tendency of 5 makes this 10 and lowers the sending bar from 45 to 35 before the draw; a
  // tendency of 1 raises it to 55.
  const int m = 5 * t - 15;
  const int k = c.ScheduledInnings;
  const int lead = FieldingLead();
  const bool trails = lead > 0;
  bool go = s > (c.Outs == 1 ? 48 : 45) + RandomInt(5) - m;
  if (d == 2 && c.Outs < 2 && s <= RandomInt(5) + 61) go = false;
  if (d == 3 && c.Outs == 0 && s <= RandomInt(5) + 63) go = false;
  if (HeldWhenBehind(s)) go = false;
  if (trails && ((c.Inning == 7 && s <= RandomInt(5) + 62) || (c.Inning > 7 && s <= RandomInt(5) + 72))) go = false;
  if (t == 0) go = false;
  if (c.Outs == 2) {
    if (d == 2 && RandomInt(10) <= 8 && s < RandomInt(10) + 60) go = false;
    // With two outs this can undo the holds above, including the one for tendency 0, which is why
    // that test is repeated at the end.
    if (d == 3 && s > RandomInt(10) + 45) go = true;
  }
  // With tendency 4 a chance of 12 is already enough, provided the runner is quick enough for the
  // draw.
  if (d == 3 && c.Outs == 2 && c.Inning < 9 && s >= 24 - 3 * t && game::RunnerSpeed(3) >= RandomInt(3) + 3) go = true;
  if (d == 2 && trails && c.Inning >= k) {
    if (c.Outs == 2) go = false;
    if (s <= RandomInt(5) + 95) go = false;
  }
  const int spot = c.BattingSpot[c.BattingSide];
  // One out and a batting spot from 2 to 4 holds the man on third unless his chance is well above
  // 70.
  if (c.Outs == 1 && d == 3 && spot >= 2 && spot <= 4 && c.Inning < k && s <= RandomInt(10) + 70) go = false;
  if (s < RandomInt(10) + 60) {
    if (c.Inning >= k - 2 && lead >= 5) go = false;
    if (lead >= 6) go = false;
  }
  if (s < RandomInt(15) + 80) {
    if (lead >= 4) go = false;
    if (c.Inning >= k - 1 && lead >= 3) go = false;
  }
  if (s < RandomInt(12) + 75 && c.Outs == 2) {
    const int ahead = -lead;
    // The lead is turned round to the batting side's view here; a side that trails has a negative
    // value and so meets these limits too.
    if ((c.Inning > 7 && ahead < 2) || (c.Inning > 5 && ahead < 3) || (c.Inning > 2 && ahead < 4)) go = false;
  }
  // Very good chances override every hold above except a tendency of 0.
  if (g.Play.BattedBallType == game::BattedBall::Bloop && s >= RandomInt(15) + 80) go = true;
  if (c.Outs == 2 && s >= RandomInt(15) + 80) go = true;
  if (s > 110) go = true;
  if (t == 0) go = false;
  return go;
}

bool ComputerThrows() {
  const game::GameCounts& c = game::Game().Counts;
  const int s = LeadChance();
  const int tendency = ThrowForRunnersTendency();
  // Tendency 3 throws below 88 plus the draw, tendency 5 below 102 plus the draw.
  bool throws = s < 88 + RandomInt(7) + 7 * tendency - 21;
  // A one-run lead in the last four scheduled innings or later brings a throw even from a manager
  // with a low tendency, though not from one at 0.
  if (c.Inning > c.ScheduledInnings - 4 && FieldingLead() == 1 && s < RandomInt(7) + 90) throws = true;
  if (tendency == 0) throws = false;
  return throws;
}

bool ComputerSendsTrailingRunner() {
  const game::GameCounts& c = game::Game().Counts;
  const int st = TrailChance();
  const int m = 5 * TryForExtraBaseTendency() - 15;
  const int k = c.ScheduledInnings;
  bool go = false;
  if (st > 45 + RandomInt(10) - m) go = true;
  // A weaker chance will do when the lead runner is himself far from certain, because the throw
  // may then go to him.
  if (st > 35 + RandomInt(10) - m && LeadChance() < RandomInt(20) + 75 && c.Outs >= RandomInt(2)) go = true;
  if (TryForExtraBaseTendency() == 0) go = false;
  // These two vetoes work only late, from about five innings before the scheduled end: one for
  // close scores, one for a batting side that trails.
  if (st < RandomInt(20) + 75 && std::abs(FieldingLead()) < 4 && c.Inning >= RandomInt(2) + k - 5) go = false;
  if (st < RandomInt(20) + 80 && FieldingLead() > 1 + RandomInt(2) && c.Inning >= RandomInt(2) + k - 5) go = false;
  return go;
}

bool ComputerCutsThrow() {
  const game::GameCounts& c = game::Game().Counts;
  const int st = TrailChance();
  const int sd = LeadChance();
  const int k = c.ScheduledInnings;
  const int lead = FieldingLead();
  // Any one of four reasons is enough. With the trailing runner at 30, the lead runner at 70, two
  // outs and the fifth of nine innings, the second applies: 35 < 70 and 30 < 40.
  const bool cuts = (st + 15 + RandomInt(15) < sd && sd > RandomInt(20) + 70) ||
                    (st + 5 < sd && st < RandomInt(15) + 40 && c.Outs == 2 && c.Inning <= k - 2) ||
                    (st < RandomInt(15) + 50 && sd > RandomInt(15) + 80 && c.Inning <= k - 3) ||
                    (st + 15 + RandomInt(10) < sd && lead > 1 && c.Inning <= k - 2 && sd > RandomInt(10) + 60);
  if (!cuts) return false;
  // Vetoes a cut when the lead run matters late or the lead runner can still be caught. In the
  // example above, 70 must also reach 65 plus the draw.
  const bool holds = (c.Inning >= k - 1 && lead == 0) || (c.Inning >= k - 1 && lead == 1) ||
                     sd < RandomInt(20) + 65 || (c.Inning >= k - 2 && lead < 0 && sd < 60);
  return !holds;
}

void ApplySignEvents() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::RunnerAdvancePlay& a = g.Play.Advance;
  const int s = LeadChance();
  const bool onThird = Lead() == 3 && c.Inning <= c.ScheduledInnings - 1;
  const store::PlayerRecord* runner = game::RunnerAt(3);
  // With nobody on third both values are 0; onThird then keeps either event from happening unless
  // the lead base is third.
  const int speed = runner != nullptr ? runner->BaseRun : 0;
  const int age = runner != nullptr ? runner->Age : 0;
  if (RandomInt(200) == 1 && onThird && !a.BaseCoachAnswer && (RandomInt(30) == 1 || s > RandomInt(20) + 20) &&
      (RandomInt(30) == 1 || speed >= RandomInt(10)) && (RandomInt(30) == 1 || age <= RandomInt(5) + 20)) {
    a.RanThroughStopSign = true;
    a.BaseCoachAnswer = true;
  }
  // Tests the answer as the first event left it, so a runner just sent through a stop sign could
  // still be held here.
  if (RandomInt(200) == 1 && s < 75 && onThird && a.BaseCoachAnswer && (RandomInt(30) == 1 || s > RandomInt(20) + 20) &&
      (RandomInt(10) == 1 || speed >= RandomInt(30)) && (RandomInt(30) == 1 || age <= RandomInt(5) + 20)) {
    a.MissedSendSign = true;
    a.BaseCoachAnswer = false;
  }
}

}  // namespace zephra::engine
