/*
 * Ranks the teams once for each TeamRank and keeps the resulting lists of team numbers for later
 * painting. BuildTeamViewKeys takes one record per team number from SoundTeam, then walks two
 * tables: one turns a record into a sortable key, the other into a count that must lie in a range.
 * Both feed Sorted, whose result replaces that rank's entry in the shared array behind Orders.
 * TeamOrder only reads that array, so a build has to come first. A rank added to the enum needs a
 * row in one of the tables, or its order stays empty.
 */
#include "shell/snapshot/teams/team_view_keys.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "shell/news/team_grid.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::shell {

namespace {

// Serves both as the stat set passed to the batting helpers and as a direct index into the
// record's totals arrays.
constexpr int kReplay = 2;

// Function-local storage, created on first use with an empty list for each rank. TeamOrder hands
// out references into it, so a reference kept across a rebuild sees the new order, but iterators
// into the old list do not survive.
std::array<std::vector<int>, static_cast<std::size_t>(TeamRank::Count)>& Orders() {
  static std::array<std::vector<int>, static_cast<std::size_t>(TeamRank::Count)> orders;
  return orders;
}

// Innings are outs / 3: 80 earned runs in 600 outs give 720 / 200 = 3.6. Only zero outs falls back
// to one inning, so 4 runs without an out give 36, while 1 run in a single out gives 27.
double Era(double earnedRuns, double outs) { return earnedRuns * 9 / (outs / 3 > 0 ? outs / 3 : 1); }

struct Keyed {
  double Key;
  int Team;
};

// A ranked order: every key given, best first; equal keys keep the
// team-number order they came in.
struct RankedOrder {
  TeamRank Rank;
  bool Descending;
  double (*Key)(const store::TeamRecord&, int team);
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

struct LineRates {
  double Average, OnBase, Slugging;
};

// Both splits are added before dividing, so each weighs by its at-bats: 1 for 2 and 30 for 100
// make 31 / 102, about .304, not the mean of .500 and .300. Hits already count one base each, so
// only the extra bases are added: 10 hits with 2 doubles, 1 triple and 1 homer are 10 + 2 + 2 + 3
// = 17 bases.
LineRates LineRatesOf(const store::TeamBattingLine& a, const store::TeamBattingLine& b) {
  const double ab = double(a.AB) + b.AB, h = double(a.H) + b.H;
  const double bases = h + a.Doubles + b.Doubles + 2.0 * (a.Triples + b.Triples) + 3.0 * (a.HR + b.HR);
  const double chances = ab + a.BB + b.BB + a.SF + b.SF + a.HBP + b.HBP;
  return {Ratio(h, ab), Ratio(h + a.HBP + b.HBP + a.BB + b.BB, chances), Ratio(bases, ab)};
}

// The first four keys scale the rate up and add the team number as the last digits: an average of
// .275 for team 12 becomes 275012. The others use the shown value alone, so rates that look the
// same on screen tie and the stable sort decides.
const RankedOrder kRankedOrders[] = {
    {TeamRank::BattingAverage, true,
     [](const store::TeamRecord& t, int team) {
       const int atBats = store::TeamBatting(t, 1, kReplay).AB + store::TeamBatting(t, 2, kReplay).AB;
       // Without at-bats the key is a bare 0, below even a hitless team's, whose key is its team
       // number.
       return atBats > 0 ? RatesOf(t, kReplay).Average * 1000000 + team : 0.0;
     }},
    {TeamRank::RunsPerGame, true,
     [](const store::TeamRecord& t, int team) { return team + RatesOf(t, kReplay).RunsPerGame * 10000000; }},
    {TeamRank::Era, false,
     [](const store::TeamRecord& t, int team) { return RatesOf(t, kReplay).Era * 1000000 + team; }},
    {TeamRank::Fielding, true,
     [](const store::TeamRecord& t, int team) {
       const store::TeamFieldingTotals& f = t.FieldingTotals[kReplay];
       const double chances = double(f.PO) + f.A;
       // The added ones keep the divisor above zero: 99 chances handled and 1 error give 100 /
       // 101. A team without any chances gets 1 / 1 here, whereas RatesOf gives it a fielding rate
       // of 0.
       return team + (chances + 1) / (chances + f.E + 1) * 1000 * 10000000;
     }},
    {TeamRank::OnBase, true,
     [](const store::TeamRecord& t, int) { return store::ShownValue(RatesOf(t, kReplay).OnBase, 3); }},
    {TeamRank::Slugging, true,
     [](const store::TeamRecord& t, int) { return store::ShownValue(RatesOf(t, kReplay).Slugging, 3); }},
    {TeamRank::OnBasePlusSlugging, true,
     [](const store::TeamRecord& t, int) {
       const TeamRates r = RatesOf(t, kReplay);
       // The places are applied once to the sum, not to each part beforehand.
       return store::ShownValue(r.OnBase + r.Slugging, 3);
     }},
    {TeamRank::OpponentAverage, false,
     [](const store::TeamRecord& t, int) { return store::ShownValue(RatesOf(t, kReplay).OpponentAverage, 3); }},
    {TeamRank::StarterEra, false,
     [](const store::TeamRecord& t, int) { return store::ShownValue(RatesOf(t, kReplay).StarterEra, 2); }},
    {TeamRank::BullpenEra, false,
     [](const store::TeamRecord& t, int) { return store::ShownValue(RatesOf(t, kReplay).BullpenEra, 2); }},
};

// A counted order: the teams whose count lies in [Low, High], the count's
// best end first.
struct CountedOrder {
  TeamRank Rank;
  // Both ends are inclusive. A Low of 1 drops a team that has none, a Low of 0 keeps it.
  int Low, High;
  bool Descending;
  int (*Count)(const store::TeamRecord&);
};

int Opponents(const store::TeamRecord& t, std::int16_t store::TeamBattingLine::*field) {
  return store::TeamOpponentBatting(t, 1, kReplay).*field + store::TeamOpponentBatting(t, 2, kReplay).*field;
}

const CountedOrder kCountedOrders[] = {
    {TeamRank::HomeRuns, 1, 1000, true,
     [](const store::TeamRecord& t) {
       return store::TeamBatting(t, 1, kReplay).HR + store::TeamBatting(t, 2, kReplay).HR;
     }},
    {TeamRank::StolenBases, 1, 1000, true, [](const store::TeamRecord& t) { return int(t.BattingTotals[kReplay].SB); }},
    {TeamRank::RunsPerGameTenths, 1, 5000, true,
     [](const store::TeamRecord& t) { return RunsPerGameTenths(t.BattingTotals[kReplay].R, t.Wins + t.Losses); }},
    {TeamRank::Strikeouts, 1, 3500, true,
     [](const store::TeamRecord& t) { return Opponents(t, &store::TeamBattingLine::K); }},
    {TeamRank::HomeRunsAllowed, 0, 500, false,
     [](const store::TeamRecord& t) { return Opponents(t, &store::TeamBattingLine::HR); }},
    {TeamRank::Walks, 0, 2500, false,
     [](const store::TeamRecord& t) { return Opponents(t, &store::TeamBattingLine::BB); }},
    {TeamRank::GreatPlays, 1, 3500, true,
     [](const store::TeamRecord& t) { return int(t.FieldingTotals[kReplay].GreatPlays); }},
    {TeamRank::DoublePlays, 0, 500, true, [](const store::TeamRecord& t) { return int(t.DoublePlays[kReplay]); }},
    {TeamRank::Errors, 0, 2000, false, [](const store::TeamRecord& t) { return int(t.FieldingTotals[kReplay].E); }},
};

// The strict comparison in both directions matters: equal keys never count as out of order, so a
// descending list also keeps its input order on ties.
std::vector<int> Sorted(std::vector<Keyed> keyed, bool descending) {
  std::stable_sort(keyed.begin(), keyed.end(),
                   [descending](const Keyed& a, const Keyed& b) { return descending ? a.Key > b.Key : a.Key < b.Key; });
  std::vector<int> teams;
  teams.reserve(keyed.size());
  for (const Keyed& k : keyed) teams.push_back(k.Team);
  return teams;
}

}  // namespace

TeamRates RatesOf(const store::TeamRecord& t, int statSet) {
  const LineRates bat = LineRatesOf(store::TeamBatting(t, 1, statSet), store::TeamBatting(t, 2, statSet));
  const LineRates opp =
      LineRatesOf(store::TeamOpponentBatting(t, 1, statSet), store::TeamOpponentBatting(t, 2, statSet));
  const store::TeamPitchingTotals& p = t.PitchingTotals[statSet];
  const store::TeamFieldingTotals& f = t.FieldingTotals[statSet];
  TeamRates r;
  r.Average = bat.Average;
  r.OnBase = bat.OnBase;
  r.Slugging = bat.Slugging;
  r.RunsPerGame = Ratio(t.BattingTotals[statSet].R, double(t.Wins) + t.Losses);
  r.Era = Era(p.ER, p.Outs);
  r.Fielding = Ratio(double(f.PO) + f.A, double(f.PO) + f.A + f.E);
  r.OpponentAverage = opp.Average;
  r.OpponentOnBase = opp.OnBase;
  r.OpponentSlugging = opp.Slugging;
  r.StarterEra = Era(p.StarterER, p.StarterOuts);
  r.BullpenEra = Era(p.RelieverER, p.RelieverOuts);
  return r;
}

// Adding 0.5 before the whole part is taken rounds to the nearest tenth: 437 runs in 100 games are
// 43.7, then 44.2, giving 44. Without games the result is 0, which falls below the list's range.
int RunsPerGameTenths(int runs, int games) {
  return games > 0 ? static_cast<int>(store::Int(10.0 * runs / games + 0.5)) : 0;
}

void BuildTeamViewKeys() {
  // The two vectors run in parallel: sound[i] is the record of team numbers[i].
  std::vector<store::TeamRecord> sound;
  std::vector<int> numbers;
  for (const int team : store::kTeamNumbers) {
    sound.push_back(SoundTeam(team, kReplay));
    numbers.push_back(team);
  }
  for (const RankedOrder& order : kRankedOrders) {
    std::vector<Keyed> keyed;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      // This test is on league membership alone, so a team without games can stand in a ranked
      // order; ListsTeam leaves it out when a view is painted.
      if (sound[i].InLeague == 1) keyed.push_back({order.Key(sound[i], numbers[i]), numbers[i]});
    }
    Orders()[static_cast<std::size_t>(order.Rank)] = Sorted(std::move(keyed), order.Descending);
  }
  for (const CountedOrder& order : kCountedOrders) {
    std::vector<Keyed> keyed;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      // Counted orders test games instead, since a Low of 0 would otherwise let an idle team lead
      // the fewest-errors list.
      if (sound[i].Wins + sound[i].Losses <= 0) continue;
      const int count = order.Count(sound[i]);
      if (count >= order.Low && count <= order.High) keyed.push_back({double(count), numbers[i]});
    }
    Orders()[static_cast<std::size_t>(order.Rank)] = Sorted(std::move(keyed), order.Descending);
  }
}

// The index is unchecked, so rank must be a real rank and not Count.
const std::vector<int>& TeamOrder(TeamRank rank) { return Orders()[static_cast<std::size_t>(rank)]; }

}  // namespace zephra::shell
