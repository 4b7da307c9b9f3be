#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/news/career_totals_load.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::shell {
namespace {

constexpr int kCareers = 35000;
constexpr int kLeaguePlayers = 1200;

// A full career file of 35,000 careers, every fifth one a pitcher, and a
// league of 1,200 players each with a career among them and a replay season.
struct CareerLeague {
  test::TempFolder folder;
  CareerLeague() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder.Path();
    store::Setup().EncyclopediaNames[1] = "Bench";
    store::Setup().CurrentEncyclopedia = 1;
    store::League().LeagueRules.DisplayCareerStats = 1;
    std::vector<store::CareerRecord> careers(kCareers);
    for (int i = 0; i < kCareers; ++i) {
      store::CareerRecord& c = careers[static_cast<std::size_t>(i)];
      c.FirstName = "First" + std::to_string(i % 997);
      c.LastName = "Last" + std::to_string(i);
      c.BirthYear = static_cast<std::int16_t>(1870 + i % 140);
      c.Bats = "R";
      c.Throws = i % 3 == 0 ? "L" : "R";
      c.LayoutMark = 77;
      c.AtBats = 100 + (i * 7919) % 11000;
      c.Hits = c.AtBats * (230 + i % 90) / 1000;
      c.HomeRuns = static_cast<std::int16_t>(c.AtBats * (i % 50) / 1000);
      c.Doubles = static_cast<std::int16_t>(c.Hits / 5);
      c.Triples = static_cast<std::int16_t>(i % 150);
      c.Walks = c.AtBats / 10;
      c.RunsBattedIn = c.Hits / 2;
      c.StolenBases = static_cast<std::int16_t>(i % 400);
      if (i % 5 == 0) {
        c.PitchingGames = 50 + i % 700;
        c.Outs = 300 + (i * 104729) % 15000;
        c.EarnedRuns = c.Outs / 3 * (300 + i % 200) / 900;
        c.Wins = static_cast<std::int16_t>(i % 380);
        c.Saves = static_cast<std::int16_t>(i % 250);
        c.StrikeoutsPitching = i % 4000;
        c.AtBatsAgainst = c.Outs + c.Outs / 3;
        c.HitsAllowed = c.AtBatsAgainst / 4;
      }
    }
    std::vector<store::PlayerRecord> players(kLeaguePlayers);
    for (int p = 0; p < kLeaguePlayers; ++p) {
      const store::CareerRecord& c = careers[static_cast<std::size_t>(p * 29)];
      store::PlayerRecord& r = players[static_cast<std::size_t>(p)];
      r.FirstName = c.FirstName.Str();
      r.LastName = c.LastName.Str();
      r.Bats = c.Bats.Str();
      r.Throws = c.Throws.Str();
      r.Season = 2025;
      r.Age = static_cast<std::uint8_t>(std::max(2025 - c.BirthYear, 0));
      r.Batting(2, 2).AB = 300;
      r.Batting(2, 2).H = 80;
      r.Batting(2, 2).HR = 12;
    }
    store::PlayerTables().Players = players;
    store::PlayerTables().LeaguePlayerCount = kLeaguePlayers;
    store::WriteCareerFile(folder.Path() / "Career-Bench", careers);
  }
  ~CareerLeague() { test::ResetProgramState(); }
};

// A league open: the career file read, the players matched, their replay
// seasons added and the report's lists of 20 ranked.
void BM_CareerFileMatchAndReportLists(benchmark::State& state) {
  const CareerLeague league;
  const std::filesystem::path file = league.folder.Path() / "Career-Bench";
  for (auto _ : state) {
    // A new stamp makes the file one to read again, as a league open finds it.
    state.PauseTiming();
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    state.ResumeTiming();
    store::CareerTotalsLoaded() = false;
    LoadCareerTot();
    benchmark::DoNotOptimize(AllTimeLeaders(kAllTimeReportListSize)[1].Entries.data());
  }
  int matched = 0;
  for (const store::CareerRecord& c : store::CareerTotals()) matched += c.LastName.Str().empty() ? 0 : 1;
  state.counters["careers"] = kCareers;
  state.counters["matched"] = matched;
  state.counters["ops_leader"] = AllTimeLeaders(kAllTimeReportListSize)[10].Entries[0].Value;
}
BENCHMARK(BM_CareerFileMatchAndReportLists)->Unit(benchmark::kMillisecond);

// The players changed: matching and the report's lists again, the file kept.
void BM_MatchAndReportListsAfterPlayersChange(benchmark::State& state) {
  const CareerLeague league;
  LoadCareerTot();
  for (auto _ : state) {
    store::CareerTotalsLoaded() = false;
    LoadCareerTot();
    benchmark::DoNotOptimize(AllTimeLeaders(kAllTimeReportListSize)[1].Entries.data());
  }
}
BENCHMARK(BM_MatchAndReportListsAfterPlayersChange)->Unit(benchmark::kMillisecond);

// A paint of the view with nothing changed: the file's stamp looked at only.
void BM_AllTimePaintWithNothingChanged(benchmark::State& state) {
  const CareerLeague league;
  LoadCareerTot();
  AllTimeLeaders(kAllTimeViewListSize);
  for (auto _ : state) {
    LoadCareerTot();
    benchmark::DoNotOptimize(AllTimeLeaders(kAllTimeViewListSize)[1].Entries.data());
  }
}
BENCHMARK(BM_AllTimePaintWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::shell
