/*
 * Measures how far the league's replay has drifted from its real season and turns each drift into
 * a correcting factor in the game's Balance. CalcLeagueBalanceFactors sums the real and replay
 * statistics of the players who qualify, then SetPlainFactors and SetSplitFactors compare the two
 * sums rate by rate. A factor above 1 means the replay falls short of the real rate. Thresholds
 * keep small samples from moving a factor, and limits keep it near 1. Balance.ScanLeague must be
 * set before the call.
 */
#include "engine/start/league_balance_factors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/start/balance_inputs.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::engine {

namespace {

// Counts of one (pitcher's hand, batting hand) split table.
struct SplitCounts {
  // Doubles, because real-season counts are added with fractional weights.
  double AtBats = 0;
  double Hits = 0;
  double Doubles = 0;
  double Triples = 0;
  double HomeRuns = 0;
  double Walks = 0;
  double Strikeouts = 0;
  double HitByPitch = 0;
};

// The sums of one stat set.
struct SetSums {
  double GroundedIntoDoublePlays = 0;
  double AtBats = 0;  // both hands, switch hitters' real season included
  double SacrificeHits = 0;
  double SacrificeFlies = 0;
  store::Array2<SplitCounts, 1, 2, 1, 2> Splits{};  // (pitcher's hand, batting hand)
  store::Array1<double, 1, 9> Games{};
  store::Array1<double, 1, 9> Errors{};
  store::Array1<double, 1, 9> DoublePlays{};
  store::Array1<double, 1, 9> Chances{};

  // Leaves out switch hitters, who never reach the split tables, so it can be lower than AtBats.
  double SplitAtBats() const {
    double total = 0;
    for (const SplitCounts& s : Splits) total += s.AtBats;
    return total;
  }
};

using Sums = store::Array1<SetSums, 1, 2>;

constexpr int kMinimumSeasonAtBats = 30;
constexpr int kMinimumReplayAtBats = 10;
constexpr std::size_t kMinimumRecords = 20;

// The team number is checked for range before it is used to look up the team. The replay minimum
// must be met against one pitching hand alone: 9 at-bats against each hand, 18 in all, do not
// qualify.
bool TakesPart(const BalancePlayer& p, int scanLeague) {
  if (p.Team < 1 || p.Team > store::kMaxTeamNumber || store::Teams(p.Team).InLeague != 1) return false;
  if (store::TeamLeagueByNumber(p.Team) != scanLeague || p.SeasonAtBats < kMinimumSeasonAtBats) return false;
  return p.Batting(2, 1).AB >= kMinimumReplayAtBats || p.Batting(2, 2).AB >= kMinimumReplayAtBats;
}

void AddLine(SplitCounts& s, const store::BattingStatLine& l, double w) {
  s.AtBats += w * l.AB;
  s.Hits += w * l.H;
  s.Doubles += w * l.Doubles;
  s.Triples += w * l.Triples;
  s.HomeRuns += w * l.HR;
  s.Walks += w * l.BB;
  s.Strikeouts += w * l.K;
  s.HitByPitch += w * l.HBP;
}

// The real season weighs by the share of his real at-bats the replay has
// reached. A switch hitter's counts stop before the split tables of his
// real season: his fielding and his whole replay season stay out.
void AddPlayer(const BalancePlayer& p, Sums& sums) {
  const double realAtBats = p.Batting(1, 1).AB + p.Batting(1, 2).AB;
  const double replayAtBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
  // Scales his real season to the size of his replay season, so that he weighs alike in both sums.
  // With 500 real and 250 replay at-bats the weight is 0.5: 20 real home runs count as 10, and the
  // real at-bats become 250, equal to the replay's. Without real at-bats the weight is 1, which
  // also avoids a division by zero.
  const double m = realAtBats > 0 ? replayAtBats / realAtBats : 1;
  // Column of the split tables: 1 for left-handed batters, 2 for right-handed. Any other value
  // gives 0, which has no column, hence the return below before the tables are indexed.
  const int batHand = p.Bats == 'L' ? 1 : p.Bats == 'R' ? 2 : 0;
  for (int set = 1; set <= 2; ++set) {
    const double w = set == 1 ? m : 1;
    SetSums& s = sums[set];
    s.GroundedIntoDoublePlays += w * p.GroundedIntoDoublePlays[set];
    s.AtBats += w * (p.Batting(set, 1).AB + p.Batting(set, 2).AB);
    s.SacrificeHits += w * (p.Batting(set, 1).SH + p.Batting(set, 2).SH);
    s.SacrificeFlies += w * (p.Batting(set, 1).SF + p.Batting(set, 2).SF);
    if (batHand == 0) return;
    for (int split = 1; split <= 2; ++split) AddLine(s.Splits(split, batHand), p.Batting(set, split), w);
    for (int position = 1; position <= 9; ++position) {
      const store::FieldingStatLine& f = p.Fielding(set, position);
      s.Games[position] += w * f.G;
      s.Errors[position] += w * f.E;
      s.DoublePlays[position] += w * f.DP;
      s.Chances[position] += w * (f.PO + f.A + f.E);
    }
  }
}

// Real rate over replay rate; 0 when a denominator is 0, which no
// condition below lets through.
double Drift(double realCount, double realBase, double replayCount, double replayBase) {
  // For example, 100 in 1000 real against 40 in 500 replay is 0.10 over 0.08, or 1.25: the replay
  // produces too few.
  if (realBase <= 0 || replayBase <= 0 || replayCount <= 0) return 0;
  return (realCount / realBase) / (replayCount / replayBase);
}

// Raising to a power widens the distance from 1 before the limits cut it off. With power 3 and
// limits 0.8 to 1.2, a drift of 1.05 becomes about 1.16, while 1.10 would become 1.33 and is held
// at 1.2.
double Sharpened(double f, int power, double low, double high) { return std::clamp(std::pow(f, power), low, high); }

// Sets the factors that do not depend on the hands of pitcher and batter. Where a sample is too
// small the assignment is skipped, so the factor keeps the value it had on entry, except
// FielderFactors, which is put back to 1 here.
void SetPlainFactors(const SetSums& real, const SetSums& replay, game::LeagueBalance& b) {
  // The real at-bats are the weighted ones, so they grow with the replay and this threshold is not
  // met early in a season, however long the real one was.
  const bool enoughAtBats = real.SplitAtBats() > 1000 && replay.SplitAtBats() > 500;
  if (enoughAtBats && real.SacrificeHits > 0 && replay.SacrificeHits > 0) {
    b.SacHitFactor = Sharpened(Drift(real.SacrificeHits, real.AtBats, replay.SacrificeHits, replay.AtBats), 3, 0.8, 1.2);
  }
  if (enoughAtBats && real.SacrificeFlies > 0 && replay.SacrificeFlies > 0) {
    b.SacFlyFactor =
        Sharpened(Drift(real.SacrificeFlies, real.AtBats, replay.SacrificeFlies, replay.AtBats), 2, 0.8, 1.2);
  }
  if (real.GroundedIntoDoublePlays > 20 && replay.GroundedIntoDoublePlays > 20) {
    b.DoublePlayFactor = Sharpened(
        Drift(real.GroundedIntoDoublePlays, real.AtBats, replay.GroundedIntoDoublePlays, replay.AtBats), 4, 0.7, 1.3);
  }
  for (int p = 1; p <= 9; ++p) {
    const bool enoughChances = real.Chances[p] > 100 && replay.Chances[p] > 50;
    // Positions 7 to 9 are the outfield; the infield, pitcher and catcher get no chance factor.
    // Chances are measured per at-bat, errors below per chance.
    if (p >= 7 && enoughChances && real.AtBats > 0 && replay.AtBats > 0) {
      b.OutfieldChanceFactors[p] =
          Sharpened(Drift(real.Chances[p], real.AtBats, replay.Chances[p], replay.AtBats), 2, 0.9, 1.1);
    }
    b.FielderFactors[p] = 1;
    if (enoughChances && real.Errors[p] > 0 && replay.Errors[p] > 0) {
      b.FielderFactors[p] =
          Sharpened(Drift(real.Errors[p], real.Chances[p], replay.Errors[p], replay.Chances[p]), 3, 0.8, 1.2);
    }
    // Measured per game at the position, so both games and double plays need a sufficient sample.
    // The fifth power reaches the limit of 1.2 at a drift of about 1.04.
    if (real.Games[p] > 100 && replay.Games[p] > 50 && real.DoublePlays[p] > 50 && replay.DoublePlays[p] > 25) {
      b.DoublePlayTurnFactors[p] =
          Sharpened(Drift(real.DoublePlays[p], real.Games[p], replay.DoublePlays[p], replay.Games[p]), 5, 0.8, 1.2);
    }
  }
}

// One split table: its rate's count and base, the amplification of the drift.
struct SplitFactorRule {
  // Pointers to members let one loop serve every table. A new split factor needs just a row in
  // kSplitRules, which also has it reset in CalcLeagueBalanceFactors.
  game::SplitFactors game::LeagueBalance::*Table;
  double SplitCounts::*Count;
  double SplitCounts::*Base;
  double Amplification;
};

constexpr std::array<SplitFactorRule, 7> kSplitRules = {{
    {&game::LeagueBalance::HitRateFactors, &SplitCounts::Hits, &SplitCounts::AtBats, 5},
    {&game::LeagueBalance::WalkRateFactors, &SplitCounts::Walks, &SplitCounts::AtBats, 5},
    {&game::LeagueBalance::StrikeoutRateFactors, &SplitCounts::Strikeouts, &SplitCounts::AtBats, 3},
    {&game::LeagueBalance::DoubleShareFactors, &SplitCounts::Doubles, &SplitCounts::Hits, 3},
    {&game::LeagueBalance::TripleShareFactors, &SplitCounts::Triples, &SplitCounts::Hits, 3},
    {&game::LeagueBalance::HomeRunShareFactors, &SplitCounts::HomeRuns, &SplitCounts::Hits, 3},
    {&game::LeagueBalance::HitByPitchRateFactors, &SplitCounts::HitByPitch, &SplitCounts::AtBats, 3},
}};

void SetSplitFactors(const SetSums& real, const SetSums& replay, game::LeagueBalance& b) {
  for (const SplitFactorRule& rule : kSplitRules) {
    for (int split = 1; split <= 2; ++split) {
      for (int hand = 1; hand <= 2; ++hand) {
        const SplitCounts& r = real.Splits(split, hand);
        const SplitCounts& p = replay.Splits(split, hand);
        // A skipped cell keeps the neutral value given to it before the scan. The check also keeps
        // zero denominators away from Drift.
        if (r.*rule.Count <= 0 || p.*rule.Count <= 0 || r.*rule.Base <= 0 || p.*rule.Base <= 0) continue;
        // The drift's distance from 1 is multiplied, then limited to 0.9 to 1.1. A hit rate of
        // .270 real against .265 replay drifts by 1.019, and amplification 5 makes that about
        // 1.094. At 5 the limit is reached by a drift of 2 percent, at 3 by about 3.3 percent.
        const double f = Drift(r.*rule.Count, r.*rule.Base, p.*rule.Count, p.*rule.Base);
        (b.*rule.Table)(split, hand) = std::clamp((f - 1) * rule.Amplification + 1, 0.9, 1.1);
      }
    }
  }
}

}  // namespace

void CalcLeagueBalanceFactors() {
  game::LeagueBalance& b = game::Game().Balance;
  // Neutral values come first, since the return below and the skipped cells rely on them being in
  // place.
  b.DoublePlayTurnFactors = game::NeutralFactors<store::Array1<double, 1, 9>>();
  for (const SplitFactorRule& rule : kSplitRules) b.*rule.Table = game::NeutralFactors<game::SplitFactors>();
  b.DoublePlayFactor = 1;
  const std::vector<BalancePlayer>& players = LeagueBalancePlayers();
  // A file of 20 records or fewer is not measured, which leaves the factors reset above neutral.
  if (players.size() <= kMinimumRecords) return;
  Sums sums{};
  for (const BalancePlayer& p : players) {
    if (TakesPart(p, b.ScanLeague)) AddPlayer(p, sums);
  }
  // Set 1 is the real season and set 2 the replay; swapping them would invert the drifts and push
  // the replay further away.
  SetPlainFactors(sums[1], sums[2], b);
  SetSplitFactors(sums[1], sums[2], b);
}

}  // namespace zephra::engine
