/*
 * Times two parts of the draft: loading the pool from a 20,000-player file, and a ten-round draft
 * run by computer managers. Both write a made-up league into a temporary folder after
 * ResetDraftState has prepared the program state. The draft changes its league, so that benchmark
 * keeps a copy of the files and restores both files and memory before each timed run.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "generator/demo_league.h"
#include "ratings/state.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/draft_league.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"
#include "support/uniform_eras.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_progress.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

// The resets come first so that they cannot undo the eras, parks, folder and draft limits set
// after them.
void ResetDraftState(const std::filesystem::path& folder) {
  store::ResetStoreState();
  ratings::ResetRatingsState();
  ResetTeamsState();
  test::FillEraAndParks(generator::ModernEraRow());
  store::Folders().LeagueFolder = folder;
  test::SetOpenLeagueDraftLimits();
}

// The pool load of a historical database of 20,000 players: 30 teams of 28
// and the rest free agents.
void BM_LoadAgents20000Players(benchmark::State& state) {
  constexpr int kTeams = 30;
  constexpr int kRoster = 28;
  constexpr int kPlayers = 20000;
  test::TempFolder folder;
  ResetDraftState(folder.Path());
  const int first = test::WriteDraftLeague(folder.Path(), kTeams, kRoster, 0);
  std::vector<store::PlayerRecord> players;
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  // The players already written are read back and the pool is added behind them. If first is 841,
  // 840 records are read and players 841 to 20,000 are appended.
  file.ReadAll(first - 1, players);
  for (int n = first; n <= kPlayers; ++n) players.push_back(test::DraftPoolPlayer(n));
  file.RewriteAll<store::PlayerRecord>(players);
  for (auto _ : state) {
    LoadAgents();
    benchmark::DoNotOptimize(store::PlayerTables().LeaguePlayerCount);
  }
  state.counters["players"] = kPlayers;
}
BENCHMARK(BM_LoadAgents20000Players)->Unit(benchmark::kMillisecond);

// Ten rounds of 16 computer general managers from a pool of 1,000, the
// league's files put back before each run.
void BM_ComputerDraft16Teams10Rounds(benchmark::State& state) {
  constexpr int kTeams = 16;
  constexpr int kRounds = 10;
  test::TempFolder folder;
  ResetDraftState(folder.Path());
  test::WriteDraftLeague(folder.Path(), kTeams, 25, 1000);
  store::ReadDraftLog();
  test::SetRoundByRoundDraft(kTeams, kRounds, 3);
  // The draft settings are written to the log before the files are copied, so every restored
  // league carries them.
  store::WriteDraftLog();
  std::map<std::filesystem::path, std::string> before;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    before[entry.path()] = test::ReadRaw(entry.path());
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [path, bytes] : before) test::WriteRaw(path, bytes);
    ResetDraftState(folder.Path());
    // The same seed before each run makes the drafts start from the same random numbers.
    store::SeedRandom(20261217);
    for (int team = 1; team <= kTeams; ++team) store::ReadTeamRecord(team);
    store::ReadDraftLog();
    store::StartDraftPreferences();
    LoadAgents();
    // Restoring and loading stay outside the timing; ContinueDraft alone is measured.
    state.ResumeTiming();
    ContinueDraft();
  }
  // This is the planned number of picks, 16 * 10 = 160, not a count taken from the draft.
  state.counters["picks"] = kTeams * kRounds;
}
BENCHMARK(BM_ComputerDraft16Teams10Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
