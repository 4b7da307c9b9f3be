/*
 * Works out, for the runner on each base, the percent chance that a steal succeeds and a flag for
 * whether he has to be held. CalcStealChances clears both tables, reads the battery once and sends
 * each runner through WorkOutRunner, which starts from his season figures and passes one
 * RunnerChance through a fixed chain of adjustments. Chance and Threat travel side by side: Threat
 * is used up in HoldFlag, and the flag then feeds back into Chance. Most steps draw random numbers
 * and round, so their order affects the result. Floors runs last over the stored chances.
 */
#include "engine/step/steal_chances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/steals/runner_steal_figures.h"
#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kStealSecondTendency = 2;

int Draw(int n) { return store::RandomInt(n); }
double Rnd() { return store::NextRandom(); }

// One runner's chance in percent and threat measure while they are worked out.
struct RunnerChance {
  // The base he stands on, so 1 means a steal of second and 3 a steal of home.
  int Base = 0;
  int Rating = 0;  // base running 0..10
  int Season = 0;
  // May leave 0 to 99 while the steps run; it is cut to 99 when stored, and negatives become 0 in
  // CalcStealChances.
  int Chance = 0;
  double Threat = 0;  // m
  RunnerStealFigures Figures;

  // Every multiplication of the chance is rounded, a half to the even neighbour.
  void Scale(double factor) { Chance = static_cast<int>(store::RoundHalfEven(Chance * factor)); }
};

// The battery as the chances read it.
struct Battery {
  int CatcherArm = 0;
  int CatcherRealGames = 0;
  bool CatcherTired = false;
  int Hold = 0;  // the pitcher's hold-runner rating
};

Battery BatteryNow() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  Battery b;
  const int catcherSlot = c.Fielders(c.FieldingSide, kCatcher);
  // Without a catcher's record the arm and the games stay 0, which later steps take as a great
  // help to the runner: CatcherAndPitcher adds to the chance, and WorkOutRunner raises it by half.
  if (const store::PlayerRecord* catcher = game::PlayerAt(c.FieldingSide, catcherSlot)) {
    b.CatcherArm = catcher->CatcherArm;
    b.CatcherRealGames = catcher->Fielding(kCatcher, 1).G;
    b.CatcherTired = store::Sides().PlayerFatigue(c.FieldingSide, catcherSlot) == 1;
  }
  if (const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher)) b.Hold = pitcher->HoldRunners;
  return b;
}

bool FirstOrSecondTaken() {
  const game::GameCounts& c = game::Game().Counts;
  return c.RunnerOnBase[1] > 0 || c.RunnerOnBase[2] > 0;
}

void StartingChance(RunnerChance& r) {
  const RunnerStealFigures& f = r.Figures;
  r.Chance = f.SuccessPercent;
  // A success rate of 80 gives 76. A runner with at least 80 steals always passes the next test
  // and gets 80 (79.8 rounded), and a specialist gains 5 more before the cap of 95.
  r.Scale(0.95);
  if (f.Steals >= 40 + Draw(40)) r.Scale(1.05);
  if (f.Specialist) r.Chance += 5;
  r.Chance = std::min(r.Chance, 95);
}

void StealOfSecond(RunnerChance& r) {
  // Seasons up to 1980 always gain the 5, later ones less and less often, and none after 1999. Up
  // to 1920 the next line takes it back.
  if (r.Season <= 1979 + Draw(20)) r.Chance += 5;
  if (r.Season <= 1920) r.Chance -= 5;
  r.Chance = std::max(r.Chance, 3 * r.Rating + 5);
  if (r.Season <= 1886) r.Scale(1.2);
  if (game::Game().Play.Calls.FirstBaseHoldMode == game::FirstBaseHold::Behind) {
    // With the first baseman behind the runner, 50 becomes 80. A chance of 25 becomes 50, which is
    // under 55 and is therefore redrawn as 56 to 70.
    r.Chance = static_cast<int>(store::RoundHalfEven(r.Chance * 1.2 + 20));
    if (r.Chance < 55) r.Chance = 55 + Draw(15);
  }
}

void StealOfThird(RunnerChance& r) {
  const double a = r.Figures.Attempts;
  r.Chance -= 5;
  r.Chance = std::max(r.Chance, 2 * r.Rating + 2);
  // Few attempts cost 16 to 35 points, and very few also cap the chance at 20. With 2 attempts
  // both tests always hold: 70 drops to 65, then to between 30 and 49, and ends at 20.
  if (a < 7 + Draw(15)) {
    r.Chance = r.Chance - 15 - Draw(20);
    if (a < 3 + Draw(3) && r.Chance > 20) r.Chance = 20;
  }
  const int coin = Draw(2);
  const int steals = Draw(100);
  // The fewer his steals, the more often they fall below the draw and the chance is halved; 100
  // steals or more escape this.
  if (coin == 1 && r.Figures.Steals < steals) r.Scale(0.5);
}

void StealOfHome(RunnerChance& r) {
  const game::GameState& g = game::Game();
  const RunnerStealFigures& f = r.Figures;
  const double a = f.Attempts;
  r.Scale(0.35);
  // Hand 1 is left, 2 is right. From 80 the base chance is 28, which becomes 34 against a
  // left-hander and 20 against a right-hander.
  if (g.Outcome.PitcherHand == 1) r.Scale(1.2);
  if (g.Outcome.PitcherHand == 2) r.Scale(0.7);
  if (f.Steals + f.Caught >= 30 + Draw(50) && Draw(2) == 1) r.Chance += Draw(20);
  r.Chance = std::max(r.Chance, r.Rating + 1);
  if (FirstOrSecondTaken()) r.Chance = std::max(r.Chance + 30, 20);
  if (a < 5 + Draw(5)) {
    r.Chance -= 20;
    if (a < 3 + Draw(3) && r.Chance > 10) r.Chance = 10;
  }
  if (std::abs(g.Counts.TeamRuns[1] - g.Counts.TeamRuns[2]) <= Draw(3)) r.Scale(Rnd());
  if (a < Draw(10)) r.Scale(Rnd());
  // Attempts are at least 1, so a runner with a single attempt is ruled out in two draws of three,
  // and one with 3 or more never is by this line.
  if (a < Draw(3)) r.Chance = 0;
}

// A runner who seldom steals, or seldom reaches base, is no sure thing.
void RareStealer(RunnerChance& r) {
  const RunnerStealFigures& f = r.Figures;
  if (f.Steals < 3 && r.Chance > 85 && r.Season > 1886) r.Chance -= 10;
  // Steals per 600 at bats; the 1 added keeps the division valid without any. With 5 steals in 499
  // at bats the figure is 6.
  if (f.Steals * 600 / (f.RealAtBats + 1) <= 7 * Rnd() && r.Chance > 80 + 10 * Rnd()) r.Chance -= 10;
}

void CatcherAndPitcher(RunnerChance& r, const Battery& battery) {
  // An arm between 5 and 6 is neutral. An arm of 8 gives -12.5, rounded to the even -12. For the
  // pitcher below, a hold rating of 5 is neutral and each point above it costs 2.
  r.Chance += static_cast<int>(store::RoundHalfEven(5 * (5.5 - battery.CatcherArm)));
  r.Chance += -2 * battery.Hold + 10;
  if (store::League().LeagueRules.CatcherFatigue != 0 && battery.CatcherTired) r.Scale(1.15);
  if (battery.CatcherRealGames == 0) r.Chance = static_cast<int>(store::RoundHalfEven(r.Chance * 1.3 + 15));
}

// How hard the runs were to come by in his era: the fewer, the more they ran.
double EraRunFactor(int season) {
  struct Era {
    int Before;
    double Figure;
  };
  constexpr std::array<Era, 8> kEras = {
      {{1950, 57}, {1960, 59}, {1970, 61}, {1980, 62}, {1990, 65}, {2000, 66}, {2010, 68}, {2018, 70}}};
  double g = 72;
  // The table ascends, so the first year above the season decides. A 1985 season takes 65, and 70
  // / 65 cubed is about 1.25; before 1950 the figure would be about 1.85 and is cut to 1.3.
  for (const Era& e : kEras) {
    if (season < e.Before) {
      g = e.Figure;
      break;
    }
  }
  return std::clamp(std::pow(70 / g, 3), 0.7, 1.3);
}

void StartingThreat(RunnerChance& r, const Battery& battery) {
  const RunnerStealFigures& f = r.Figures;
  const double onBase = 1 + 0.55 * f.WalksAndSingles;
  // Attempts for every 100 estimated times on first: 22 attempts on 200 walks and singles give
  // 2200 / 111, about 19.8 before Int.
  r.Threat = static_cast<double>(store::Int(100 * f.Attempts / onBase));
  if (r.Threat <= Draw(20)) r.Threat *= 2;
  // A hold rating of 5 leaves the threat as it is, 0 doubles it and 10 cuts it to two thirds.
  r.Threat = r.Threat * 10 / (battery.Hold + 5);
  r.Threat *= 1.35;
  r.Threat *= EraRunFactor(r.Season);
  if (r.Season <= 1910) {
    r.Threat *= 0.8;
    r.Scale(0.95);
  }
}

// His replay season against his real one: a runner who steals more often
// than he did is watched more and succeeds less.
void ReplayFrequency(RunnerChance& r) {
  const RunnerStealFigures& f = r.Figures;
  // The 0.1 keeps both rates defined before the first time at bat.
  const double real = f.Steals / (f.RealAtBats + 0.1);
  const double replay = f.ReplaySteals / (f.ReplayAtBats + 0.1);
  const double u1 = Rnd();
  const double u2 = Rnd();
  const bool coin = Draw(2) == 1;
  const bool compared = replay > (1.1 + 0.2 * u2) * real || 10 * u1 >= 600 * real || coin;
  // Both rates must be above zero, since the ratio divides by the real one.
  if (!compared || real <= 0 || replay <= 0) return;
  const double ratio = replay / real;
  // With 20 steals in 500 real at bats and 13 in 250 replayed ones, the rates are about 0.04 and
  // 0.052 and the ratio is 1.3. That halves the threat here and cuts the chance to 0.7 below.
  if (ratio >= 1.1 + 0.1 * Rnd()) {
    r.Threat *= 0.5;
  } else if (ratio >= 1 + 0.1 * Rnd()) {
    r.Threat *= 0.7;
  } else if (ratio <= 1 - 0.05 * Rnd()) {
    r.Threat *= 1.5;
  }
  if (ratio >= 1 + 0.15 * Rnd()) {
    r.Scale(0.7);
  } else if (ratio <= 1 - 0.15 * Rnd()) {
    r.Scale(1.1);
  }
  // Two numbers are drawn here and only the first is used. The second call still draws, so
  // dropping it would shift the random numbers that follow.
  const double v1 = Rnd();
  Rnd();
  const bool often = 10 * v1 / 600 > real;
  // Kept as the rule stands, though the rounded term is 0 for any
  // ordinary rate, so this second test almost never holds.
  const bool outrunning = replay > 1.1 + 0.3 * Rnd();
  const bool alsoOften = f.ReplaySteals >= 0.15 * f.RealSteals + 1 && store::RoundHalfEven(outrunning * real) != 0;
  if ((often || alsoOften) && ratio > 1 + 0.2 * Rnd()) {
    r.Threat *= 0.5;
    r.Scale(0.7);
  }
}

// The league's replay correction and the runner's own replay success.
void LeagueCorrection(RunnerChance& r) {
  const RunnerStealFigures& f = r.Figures;
  if (game::ProjectionLeague()) {
    // Kept as the rule stands, though the era season is only set for
    // early seasons, so this never applies.
    if (f.EstimatedSeason == 2023) r.Scale(1.05);
    return;
  }
  r.Scale(game::Game().Balance.StealSuccessFactor);
  const int fewest = Draw(5);
  const int fewestReal = Draw(3);
  const int fewestReplay = Draw(3);
  // Too small a record is left alone. The tests also protect the divisions below: at least one
  // replay steal and a success rate above 30 keep both divisors above zero.
  if (f.RealCaught == 0 || f.Steals < fewest || f.SuccessPercent <= 30 || f.RealSteals < fewestReal ||
      f.ReplaySteals < fewestReplay) {
    return;
  }
  const double replayRate = static_cast<double>(f.ReplaySteals) / (f.ReplaySteals + f.ReplayCaught);
  // Above 1 means he succeeds more often in the replay than he really did: 30 of 40 is 0.75,
  // against a real 60 percent this gives 1.25, and the chance loses 1 to 10.
  const double q = replayRate / (f.SuccessPercent / 100.0);
  if (q >= 1 + 0.05 * Rnd()) {
    r.Chance -= Draw(10);
  } else if (q <= 1 - 0.05 * Rnd()) {
    r.Chance += Draw(10);
  }
}

// Throws over to this batter unsettle the pitcher and embolden the runner.
void PickoffThrows(RunnerChance& r) {
  const int throws = game::Game().Counts.PickoffThrowCount;
  const int limit = store::League().LeagueRules.MaxPickoffAttempts;
  // A limit of 0 means that there is none. With a limit of 3, two throws raise the chance by a
  // tenth once; a third throw does so too and also brings the 1.05 and the higher threat below.
  if (limit != 0 && throws > 0) {
    if (throws >= limit) r.Scale(1.1);
    if (throws == limit - 1) r.Scale(1.1);
    if (throws == limit - 2) r.Scale(1.1);
  }
  if (throws > 2) r.Scale(1.05);
  if (throws > 3) r.Scale(1.05);
  if (throws > 2) r.Threat *= 1.1;
}

void ThreatByChance(RunnerChance& r) {
  const int p = r.Figures.SuccessPercent;
  // A chance far below his real success lowers the threat. At 40 against a success of 80 both
  // halvings always apply, leaving a quarter.
  if (r.Chance + 10 + Draw(15) < p) r.Threat *= 0.5;
  if (r.Chance + 20 + Draw(15) < p) r.Threat *= 0.5;
  if (r.Chance + 55 + Draw(35) < p) r.Threat *= 1.15;
  if (!r.Figures.Specialist) r.Threat *= game::Game().Balance.StealAttemptFactor;
  const game::GameCounts& c = game::Game().Counts;
  const int tendency = store::Managers(store::Sides().SideTeam[c.BattingSide]).Tendencies[kStealSecondTendency];
  // Tendency 3 is neutral, 1 takes off 12, and 4 adds 6 plus the 3 below. It is added after all
  // the factors, so they do not multiply it.
  r.Threat += 6 * tendency - 18;
  if (tendency == 4) r.Threat += 3;
}

int HoldFlag(RunnerChance& r) {
  // The threat is read as a percentage here, and two flags in three are then dropped for runners
  // on second or third. The specialist rule comes afterwards so that it cannot be dropped.
  int flag = Draw(100) <= r.Threat ? 1 : 0;
  if (Draw(3) <= 2 && r.Base >= 2) flag = 0;
  if (r.Figures.Specialist) {
    flag = 1;
    if (r.Base == 1 && r.Chance < 60) r.Chance = 60 + Draw(15);
    if (r.Base == 2 && r.Chance < 50) r.Chance = 50 + Draw(10);
  }
  const int often = Draw(10);
  const int mark = Draw(30);
  if (often <= 3 && r.Figures.Steals >= 90 + mark) {
    const int coin = Draw(2);
    if (r.Base == 1 || (r.Base == 2 && coin == 1)) {
      flag = 1;
      r.Scale(0.9);
    }
  }
  return flag;
}

void StealingRate(RunnerChance& r, const store::PlayerRecord& runner) {
  const double atBats = runner.SeasonBatting.AB;
  if (atBats <= 200 || r.Figures.Steals <= 10) return;
  // Steals per at bat or walk: 60 in 550 at bats and 50 walks is 0.10 and earns the factor 1.08.
  const double q = r.Figures.Steals / (atBats + runner.SeasonBatting.BB);
  if (q > 0.11) {
    r.Scale(1.1);
  } else if (q > 0.09) {
    r.Scale(1.08);
  } else if (q > 0.07) {
    r.Scale(1.05);
  }
}

void Caps(RunnerChance& r) {
  const double a = r.Figures.Attempts;
  if (r.Base == 3) {
    if (a < Draw(10)) {
      r.Scale(Rnd());
      if (r.Chance > 5) r.Chance = Draw(15);
    }
    if (a < Draw(5)) r.Chance = 0;
  }
  // A chance over the limit is redrawn rather than cut, so that good runners do not all end on one
  // number: 71 to 85 for third, 51 to 65 for home.
  if (r.Base == 2 && r.Chance > 75 + Draw(15)) r.Chance = 70 + Draw(15);
  if (r.Base == 3 && r.Chance > 50 + Draw(15)) r.Chance = 50 + Draw(15);
}

void WorkOutRunner(int base, int slot, const Battery& battery) {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  const store::PlayerRecord& runner = store::Sides().SidePlayers(side, slot);
  RunnerChance r;
  r.Base = base;
  r.Rating = runner.BaseRun;
  r.Season = runner.Season;
  r.Figures = StealFiguresOf(runner);
  StartingChance(r);
  if (base == 1) StealOfSecond(r);
  if (base == 2) StealOfThird(r);
  if (base == 3) StealOfHome(r);
  RareStealer(r);
  // Arm and hold rating count for steals of second and third, not for home.
  if (base <= 2) CatcherAndPitcher(r, battery);
  StartingThreat(r, battery);
  ReplayFrequency(r);
  LeagueCorrection(r);
  // Keeps the bonuses near his real rate: with a success of 60, a chance of 75 is redrawn as 61 to
  // 70. The steps below may raise it again.
  if (r.Chance > r.Figures.SuccessPercent + 10) r.Chance = r.Figures.SuccessPercent + Draw(10);
  if (battery.CatcherArm == 0) {
    r.Threat *= 1.2;
    r.Scale(1.5);
  }
  PickoffThrows(r);
  ThreatByChance(r);
  const int flag = HoldFlag(r);
  StealingRate(r, runner);
  Caps(r);
  if (store::Sides().SidePlayers2(side, slot).ConservativeBaseRunning != 0) r.Scale(0.8);
  r.Chance += Draw(5) - Draw(5);
  // A runner who need not be held loses 21 to 40 points, so the flag must be settled before this.
  if (flag == 0) r.Chance = r.Chance - 20 - Draw(20);
  if (r.Figures.RealSteals < 20 + Draw(10) && r.Chance > 95) r.Chance = 95;
  g.Records.BasePercent[base] = std::min(r.Chance, 99);
  g.Records.HoldRunnerFlags[base] = flag;
}

// Every runner keeps a chance his running alone gives him; a steal of home
// never passes four times his rating.
void Floors() {
  game::GameState& g = game::Game();
  for (int base = 1; base <= 3; ++base) {
    const store::PlayerRecord* runner = game::RunnerAt(base);
    // An empty base counts as rating 0, so first still gets a chance of at least 5, while home is
    // capped at 0.
    const int rating = runner != nullptr ? runner->BaseRun : 0;
    int& chance = g.Records.BasePercent[base];
    if (base == 1) chance = std::max(chance, 3 * rating + 5);
    if (base == 2) chance = std::max(chance, 2 * rating + 2);
    if (base == 3) {
      chance = std::max(chance, rating + 1);
      if (FirstOrSecondTaken()) chance = std::max(chance + 30, 20);
      // The cap comes after the 30 points for other runners: a rating of 6 with a chance of 10 and
      // a man on first rises to 40 and is cut to 24.
      chance = std::min(chance, 4 * rating);
    }
    // Shifts the chance by at most 3 either way. Values of 4 or less are left out, so a chance of
    // 0 stays 0, and 95 cannot pass 98.
    if (chance > 4 && chance < 96) {
      const int down = Draw(4);
      chance = chance - down + Draw(4);
    }
  }
}

}  // namespace

void CalcStealChances() {
  game::GameState& g = game::Game();
  // A client leaves the tables as they are, without even clearing them.
  if (g.IsInternetClient) return;
  // Cleared first, so a base without a runner keeps nothing from an earlier call.
  g.Records.BasePercent = {};
  g.Records.HoldRunnerFlags = {};
  const Battery battery = BatteryNow();
  for (int base = 1; base <= 3; ++base) {
    const int slot = g.Counts.RunnerOnBase[base];
    if (slot > 0 && game::PlayerAt(g.Counts.BattingSide, slot) != nullptr) WorkOutRunner(base, slot, battery);
    g.Records.BasePercent[base] = std::max(g.Records.BasePercent[base], 0);
  }
  Floors();
}

}  // namespace zephra::engine
