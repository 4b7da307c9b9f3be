/*
 * Decides before a pitch whether the batting side's runners go. The count is weighed first, then
 * the score, and the base state picks one routine for the steal of second, third or home. Each
 * routine carries a `go` flag through a chain of random and rating tests in which a later line can
 * overturn an earlier one, so the order of the lines is part of the decision. A decision to go
 * ends in flags set in the game's pitch calls; otherwise nothing is written there.
 */
#include <array>

#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/plans/plan_situation.h"
#include "manager/plans/steal_record.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

// The chance in percent, before the factor 2.2, that the count lets a steal
// be weighed at all: (balls, strikes).
constexpr std::array<std::array<int, 3>, 4> kCountChance = {{{15, 35, 35}, {15, 15, 50}, {30, 60, 20}, {15, 15, 70}}};

// Outside pitch-by-pitch play the count has no say. Otherwise the table's figure is scaled: 0
// balls and 1 strike gives 35, so the draw must not pass 77. Figures of 50 and up give a limit of
// at least 110, which a draw from 100 can't exceed. A count outside the table uses 25.
bool CountAllows(const PlanSituation& s) {
  if (!s.pitchByPitch) return true;
  int chance = 25;
  if (s.balls >= 0 && s.balls <= 3 && s.strikes >= 0 && s.strikes <= 2) chance = kCountChance[s.balls][s.strikes];
  if (s.balls == 3 && s.strikes == 2 && s.outs == 2) chance = 100;
  return RandomInt(100) <= chance * 2.2;
}

// Spreads the setting away from the middle: high values tend to rise, low ones may fall, and a
// value of 3 skips the second step. A setting of 5 first becomes 7 and may then climb further. A
// setting of 0 can come out negative, which StealSecond raises back to 0.
int StealTendency(int item) {
  int t = item;
  if (t >= RandomInt(2) + 3) t += 2;
  if (t != 3 && RandomInt(2) == 1) {
    if (t <= 2 && t <= RandomInt(2)) {
      t = (t - 1) - RandomInt(2);
    } else if (t > 3 && t > RandomInt(2) + 2) {
      t = t + 1 + RandomInt(3);
    }
  }
  return t;
}

bool ScoreStops(const PlanSituation& s) {
  // Deficits of five or more leave here, so the tests below see only leads and smaller deficits.
  // With nine innings scheduled, a side behind by one is stopped from the sixth on, and a side
  // ahead by five from the eighth.
  if (s.Trailing(5)) return false;
  const int d = s.difference;
  return (s.Trailing(4) && s.Late(4)) || (s.Trailing(3) && s.Late(3)) || (s.Trailing(1) && s.Late(3)) || d > 5 ||
         (d > 4 && s.Late(1)) || (d > 3 && s.Late(0)) || (s.Trailing(2) && s.Late(0));
}

const store::PlayerRecord& RunnerOn(const PlanSituation& s, int base) {
  return PlayerOf(s.side, game::Game().Counts.RunnerOnBase[base]);
}

// Two zeros mean no recorded attempt. Seasons up to 1886 are exempt, so their zeros don't hold a
// runner back.
bool NoRealRecord(const store::PlayerRecord& p) {
  return p.Season > 1886 && p.BattingExtra[1].SB == 0 && p.BattingExtra[1].CS == 0;
}

// Only raises flags, so a second call adds another runner to the same play.
void Send(int base) {
  game::PitchCalls& calls = game::Game().Play.Calls;
  calls.RunnersGoing = true;
  calls.RunnerGoing[base] = true;
}

void StealHome(const PlanSituation& s, int item) {
  const game::GameRecords& r = game::Game().Records;
  const int t = item;
  // The hold flag is the only way to start as a go; the tests after it can only cancel.
  bool go = r.HoldRunnerFlags[3] == 1;
  if (s.Trailing() || s.inning <= 3 || (s.difference > 3 && s.inning > s.scheduled - 4)) go = false;
  // With nine innings this applies from the seventh. An item of 3 asks for 160 / 4 = 40 plus the
  // draw, and a higher item asks for less.
  if (s.inning > s.scheduled - 3 && r.BasePercent[2] < RandomInt(15) + 160.0 / (t + 1)) go = false;
  if (RunnerOn(s, 3).BaseRun < RandomInt(3) + 7) go = false;
  if (RandomInt(2) == 1 || t == 0 || s.outs == 2 || (s.Trailing() && s.Late(2))) go = false;
  if (s.Late(2) && RandomInt(10) <= 8) go = false;
  if (go) Send(3);
}

// The batter is a threat worth not running into an out in front of.
bool BatterThreat(int side) {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord& b = PlayerOf(side, c.BattingOrder(side, c.BattingSpot[side]));
  const store::BattingStatLine& real = b.SeasonBatting;
  // Too few at-bats to judge, and the check also keeps the division below from a zero divisor.
  if (real.AB <= 5) return false;
  const double average = static_cast<double>(real.H) / real.AB;
  if (real.H > 10 && average >= 0.3) return true;
  // Below .300 the batter needs power as well: .280 with 20 homers and 35 doubles passes whatever
  // is drawn. The last test looks at homers alone.
  if (real.H > 10 && average >= 0.27 && real.HR >= RandomInt(10) + 10 && real.Doubles >= RandomInt(10) + 25) {
    return true;
  }
  return real.HR >= RandomInt(10) + 15;
}

// For an ordinary runner the hold flag is weighed against score and success rate, and a prolific
// base stealer can regain the go. The vetoes follow, then a speedster may overrule them, and the
// late-score and batter tests have the last word.
void StealThird(const PlanSituation& s, int item) {
  const game::GameRecords& r = game::Game().Records;
  const store::PlayerRecord& runner = RunnerOn(s, 2);
  const int t = item;
  const bool speedster = Speedster(runner);
  // His own record, as the steal of second reads its runner's.
  const int n = runner.BattingExtra[1].SB;
  const int q = StealRecordOf(runner, n).successPercent;
  bool go = r.HoldRunnerFlags[2] == 1;
  if (!speedster) {
    if (s.difference > 3 && s.inning > s.scheduled - 4) go = false;
    // An item of 3 asks for 208 / 4 = 52 plus the draw.
    if (s.inning > s.scheduled - 3 && r.BasePercent[2] < RandomInt(10) + 208.0 / (t + 1)) go = false;
    if (n >= RandomInt(30) + 90 && r.BasePercent[1] >= q - 10 * Uniform()) go = true;
    if (RandomInt(3) == 1) go = false;
  }
  if (NoRealRecord(runner) || s.outs == 2 || (s.Trailing() && s.Late(3)) || (s.difference > 3 && s.inning > 6) ||
      t == 0) {
    go = false;
  }
  // Placed after the vetoes, so a speedster can still go with two out or with an item of 0.
  if (speedster && r.BasePercent[1] > RandomInt(10) + 40) go = true;
  if ((s.Trailing(2) && s.Late(1)) || (s.Late(1) && s.difference > 2)) go = false;
  if (s.Late(1) && s.difference > 1 && s.outs >= RandomInt(2)) go = false;
  // Runners with few steals nearly always give way to a dangerous batter. From 120 steals on, only
  // the last draw can bring the batter into it.
  const bool checkBatter =
      n < RandomInt(10) + 3 || (RandomInt(10) <= 9 && n < RandomInt(100) + 20) || RandomInt(3) == 1;
  if (checkBatter && BatterThreat(s.side)) go = false;
  if (!go) return;
  Send(2);
  // The runner on first joins only once the lead runner is going, which makes it a double steal.
  if (s.On(1) && r.BasePercent[1] >= RandomInt(20) + 55 && RunnerOn(s, 1).BattingExtra[1].SB >= RandomInt(10)) {
    Send(1);
  }
}

// His stolen bases, estimated from his league and season when the whole
// batting order of an early season has none recorded.
double StealsOf(const PlanSituation& s, const store::PlayerRecord& runner) {
  const double real = runner.BattingExtra[1].SB;
  if (runner.Season >= 1920) return real;
  const game::GameCounts& c = game::Game().Counts;
  // One recorded steal anywhere in the order shows that the season kept them, so the runner's own
  // figure stands, even a zero.
  for (int spot = 1; spot <= 9; ++spot) {
    if (PlayerOf(s.side, c.BattingOrder(s.side, spot)).BattingExtra[1].SB > 0) return real;
  }
  const int league = runner.League >= 1 && runner.League <= 5 ? runner.League : 1;
  // Seasons before 1876 borrow the 1876 row, and a league outside 1 to 5 counts as league 1.
  const store::EraRecord& era = game::EraRow(league, runner.Season < 1876 ? 1876 : runner.Season);
  double rate = era.StolenBaseRate;
  if (runner.Season < 1900 && rate < 35) rate = 35;
  // With 550 at-bats and walks, BaseRun 8, a rate of 35 and hit and walk rates adding up to 349,
  // this gives 550 x 0.8 x 35 / 350 = 44 steals. The added 1 keeps the divisor off zero when both
  // rates are zero.
  return (runner.SeasonBatting.AB + runner.SeasonBatting.BB) * (runner.BaseRun / 10.0) * rate /
         (era.HitsRate + era.WalkRate + 1);
}

// The result is added to required percentages, so a negative value makes going easier. The draws
// blur the borders between eras: 1930 may get -4 or -10.
int EraAdjustment(int year) {
  if (year <= 1919 + RandomInt(20)) return -4;
  if (year <= 1950 + RandomInt(20)) return -10;
  if (year <= 1979 + RandomInt(20)) return -7;
  return year <= 1999 ? -3 : 0;
}

// The hold flag or a speedster's record can turn `go` on; from the score tests onward each line
// can only cancel it. `item` is the plain setting, `tendency` the same setting after its random
// shift.
void StealSecond(const PlanSituation& s, int item, int tendency) {
  const game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  const store::PlayerRecord& runner = RunnerOn(s, 1);
  const bool speedster = Speedster(runner);
  bool go = false;
  const StealRecord record = StealRecordOf(runner, StealsOf(s, runner));
  const double steals = record.steals;
  const int p = record.successPercent;
  const int e = EraAdjustment(runner.Season);
  // A pitcher running for himself stays put.
  if (runner.Pitching[1].Outs > 20) return;
  // Keeps `t + 1` at 1 or more, since it divides many of the thresholds below.
  const int t = tendency < 0 ? 0 : tendency;
  const double b1 = r.BasePercent[1];
  if (r.HoldRunnerFlags[1] == 1) {
    if (RandomInt(100) <= 3 * t + 85) go = true;
    // A success rate of 70 cancels when `b1` is under a limit drawn between 60 and 65. The two
    // lines after it can bring the go back.
    if (p - 5 - 5 * Uniform() > b1) go = false;
    if (b1 >= RandomInt(3) + p) go = true;
    if (b1 >= p - 10 * Uniform() && steals >= RandomInt(30) + 90 && RandomInt(2) == 1) go = true;
  }
  if (speedster && b1 > 50) go = true;
  const int d = s.difference;
  if (!speedster) {
    // A `t` of 3 asks for 284 / 4 = 71 plus the draw; a `t` of 7 asks for 35.5 plus the draw.
    if (s.trailBy < 3 + RandomInt(2) && s.Late(3) && b1 < RandomInt(10) + 284.0 / (t + 1)) go = false;
    if (s.trailBy < RandomInt(2) && s.Late(2) && b1 < e + RandomInt(10) + 272.0 / (t + 1)) go = false;
    if (s.Trailing() && s.Late(1) && b1 < e + RandomInt(15) + 280.0 / (t + 1)) go = false;
    if (s.inning >= RandomInt(2) + s.scheduled - 2 && d >= RandomInt(3) + 3 && b1 < 95) go = false;
    if (s.Late(1) && d >= RandomInt(2) + 3) go = false;
    if (NoRealRecord(runner)) go = false;
    if (s.inning > 6 && b1 < e + (p - 10) * 4.0 / (t + 1)) go = false;
    if ((RandomInt(3) == 1 || steals < RandomInt(20) + 50) &&
        (RandomInt(4) == 1 || steals < RandomInt(5) + 7 || b1 <= RandomInt(5) + 73)) {
      // Bolder managers run at wider margins. With `t` at 3 and nine innings, a difference of 7
      // stops the runner in the sixth, 5 in the seventh and 3 from the eighth.
      if ((s.Late(1) && d >= t) || (s.Late(2) && d >= t + 2) || (s.Late(3) && d >= t + 4)) go = false;
      if (s.trailBy < -6) go = false;
      if (s.bases == game::BaseState::FirstThird && s.outs <= RandomInt(2) && RandomInt(2) == 1) go = false;
      if ((d > 4 && s.Late(2)) || (d > 2 && s.Late(1))) go = false;
    }
  }
  // Reads the recorded steals, not the estimate, so an estimated total can't trigger this test.
  if (runner.BattingExtra[1].SB >= RandomInt(10) + 10 && p - 10 * Uniform() > b1) go = false;
  if (t == 0) go = false;
  const game::GameCounts& c = g.Counts;
  const int spot = c.BattingSpot[s.side];
  if (steals < RandomInt(20) + 80 && p * 4.0 / (t + 1) > b1 + 10) go = false;
  if (s.outs == 0 && p < RandomInt(10) + e + 176.0 / (t + 1)) go = false;
  if (s.outs == 2 && s.On(3) && spot < 6 && RandomInt(4) == 1) go = false;
  if (s.On(3) && s.inning >= s.scheduled && (s.trailBy == 1 || s.trailBy == 0)) go = false;
  if (s.bases == game::BaseState::FirstThird && b1 < e + RandomInt(20) + 264.0 / (t + 1)) go = false;
  if (s.outs == 2 && spot >= 1 && spot <= 9 && c.BattingOrderPosition(s.side, spot) == 1) go = false;
  if (s.outs == 2 && s.Late(1) && s.Trailing() && b1 < e + 85) go = false;
  if (item == 0 || b1 < RandomInt(10) + 20 || (s.Trailing() && s.Late(1))) go = false;
  const int slot = c.RunnerOnBase[1];
  // The slot is checked against the roster before it is used as an index.
  if (slot >= 1 && slot <= store::kRosterSlots && store::Sides().SidePlayers2(s.side, slot).ConservativeBaseRunning == 1) {
    if ((s.inning > 5 && b1 < RandomInt(20) + 60) || s.Trailing()) go = false;
  }
  if (go) Send(1);
}

}  // namespace

void ChooseStealAttempt() {
  const int side = game::Game().Counts.BattingSide;
  if (side < 1 || side > 2) return;
  const PlanSituation s = ReadPlanSituation(side);
  if (!CountAllows(s)) return;
  // Drawn before the score is looked at, so these random numbers are used up even when the score
  // stops the plan.
  const int tendency = StealTendency(TendencyOf(side, 2));
  if (ScoreStops(s)) return;
  switch (s.bases) {
    case game::BaseState::First:
    // With runners on first and third only the steal of second is weighed. Empty or loaded bases
    // fall through to the default and nobody goes.
    case game::BaseState::FirstThird: StealSecond(s, TendencyOf(side, 2), tendency); break;
    case game::BaseState::Second:
    case game::BaseState::FirstSecond: StealThird(s, TendencyOf(side, 3)); break;
    case game::BaseState::Third:
    case game::BaseState::SecondThird: StealHome(s, TendencyOf(side, 4)); break;
    default: break;
  }
}

}  // namespace zephra::manager
