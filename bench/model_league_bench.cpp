/*
 * Times the matching of a new season's players to old rosters, using made-up players held in
 * memory. Person builds the same man for the same number, which lets the two seasons share people
 * without a lookup table. Each iteration works on a new copy of the source, because the match
 * changes the records' teams.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "teams/model_league.h"

namespace zephra::teams {
namespace {

constexpr int kSourcePlayers = 20000;
constexpr int kOldTeams = 80;
constexpr int kRosterSlots = 100;

// Name, batting side and base age depend on the person's number alone, so both seasons agree on
// them. The age moves with the season: person 5 is 25 in 2025 and 26 in 2026.
store::PlayerRecord Person(int person, int season, int team) {
  store::PlayerRecord p{};
  p.LastName.Set("Last" + std::to_string(person));
  p.FirstName.Set("First" + std::to_string(person % 97));
  p.Bats.Set(person % 3 == 0 ? "L" : "R");
  p.Throws.Set("R");
  p.Age = static_cast<std::uint8_t>(20 + person % 20 + (season - 2025));
  p.Season = static_cast<std::int16_t>(season);
  p.Team = static_cast<std::int16_t>(team);
  p.TeamMigrated = 251;
  return p;
}

// A 20,000-player new season matched against 80 full old rosters, whose
// 8,000 men each stand in the source once.
void BM_MatchModelLeague(benchmark::State& state) {
  std::vector<store::PlayerRecord> source;
  for (int i = 0; i < kSourcePlayers; ++i) source.push_back(Person(i, 2026, 1 + i % 30));
  std::vector<store::PlayerRecord> old;
  // Takes every second person: the last, i = 7999, is person 15998 on team 80, still below the
  // 20,000 of the source.
  for (int i = 0; i < kOldTeams * kRosterSlots; ++i) old.push_back(Person(i * 2, 2025, 1 + i / kRosterSlots));
  std::vector<RosteredPlayer> rostered;
  // These entries point into the old vector, which must not grow or go away while they are in use.
  for (const store::PlayerRecord& p : old) rostered.push_back({p.Team, &p});

  std::vector<store::PlayerRecord> working;
  for (auto _ : state) {
    state.PauseTiming();
    working = source;
    state.ResumeTiming();
    ResetSourceTeams(working);
    MatchToOldTeams(working, rostered);
    benchmark::DoNotOptimize(working.data());
  }
  int joined = 0;
  // Counts the last iteration's result, taking team 99 as not joined.
  for (const store::PlayerRecord& p : working) joined += p.Team != 99 ? 1 : 0;
  state.counters["joined"] = joined;
  state.SetItemsProcessed(state.iterations() * kSourcePlayers);
}
BENCHMARK(BM_MatchModelLeague)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
