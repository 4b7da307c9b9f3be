#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "store/league/teams/league_team_loader.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

// Loading the team tables of a full league once they are settled: one read
// of each file, the repairs, and no write.
void BM_LoadSettledLeagueTeams(benchmark::State& state) {
  test::TempFolder folder;
  ResetStoreState();
  Folders().LeagueFolder = folder / "league";
  Folders().ProgramFolder = folder / "program";
  std::filesystem::create_directories(Folders().LeagueFolder);
  std::filesystem::create_directories(Folders().ProgramFolder);
  RecordFile teams(Folders().LeagueFolder / kTeamFile, kTeamRecordLength);
  for (int t : kTeamNumbers) {
    TeamRecord team{};
    team.City.Set("City " + std::to_string(t));
    team.InLeague = 1;
    team.Season = 1962;
    team.League = static_cast<std::uint8_t>(TeamLeagueByNumber(t));
    teams.Write(t, team);
  }
  LoadLeagueTeams();
  for (auto _ : state) {
    LoadLeagueTeams();
    benchmark::DoNotOptimize(LeagueTeamTables().DivisionTeamCount[1]);
  }
  ResetStoreState();
}
BENCHMARK(BM_LoadSettledLeagueTeams)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::store
