#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "narration/state.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/box_file/played_boxes.h"
#include "season/archive/game_log_builder.h"
#include "season/archive/games_summary.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "season_schedule.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

constexpr int kTeams = 30;
constexpr int kGames = 2430;  // 162 games for each of 30 clubs
constexpr int kNumber = 105;

// A season of 30 clubs, 15 games a day from April on; club 1's regular
// bats in each of its games and starts every fifth one. Only club 1's
// boxes are written: the logs read no other.
void BuildSeason(const std::filesystem::path& folder) {
  store::Folders().LeagueFolder = folder;
  for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = "Mon";
  for (int team = 1; team <= kTeams; ++team) {
    store::Teams(team).InLeague = 1;
    store::Teams(team).Season = 2019;
    store::Teams(team).City = "City " + std::to_string(team);
    store::Teams(team).Abbreviation = "C" + std::to_string(team);
  }
  store::Teams(1).Roster[5] = kNumber;
  auto box = std::make_unique<postgame::BoxScoreState>();
  int own = 0;
  for (int game = 1; game <= kGames; ++game) {
    store::GameScoreRecord score;
    store::ScheduleRecord& g = score.Game;
    g = bench::SeasonGame(game, kTeams);
    g.GameOfDay = 1;
    g.InningsPlayed = 9;
    g.PlayoffMark = "L";
    g.TeamRecords[1] = "80-82";
    g.TeamRecords[2] = "82-80";
    g.WinningPitcherText = "Winner, A 10-5";
    g.LosingPitcherText = "Loser, B 5-10";
    store::League().GameScores.push_back(score);
    if (g.VisitorTeam != 1 && g.HomeTeam != 1) continue;
    ++own;
    postgame::BoxScoreRecord& r = box->CurrentBoxScore;
    const int side = g.HomeTeam == 1 ? 2 : 1;
    r = {};
    r.Header.SideTeam[1] = g.VisitorTeam;
    r.Header.SideTeam[2] = g.HomeTeam;
    r.Header.Month = g.Month;
    r.Header.Day = g.Day;
    const int e = postgame::BoxEntry(side, 4);
    r.Game.PlayerNumbers[e] = kNumber;
    r.Game.BattingExtra[e].G = 1;
    r.Game.Batting(e, 2).AB = 4;
    r.Game.Batting(e, 2).H = static_cast<std::uint8_t>(game % 3);
    if (own % 5 == 0) {
      r.Game.Pitching[e].G = 1;
      r.Game.Pitching[e].Outs = 18;
    }
    postgame::WriteBoxFile(folder / ("BOX" + std::to_string(game) + ".BOX"), *box);
  }
}

class Season {
 public:
  Season() {
    test::ResetProgramState();
    BuildSeason(folder_.Path());
  }
  ~Season() { test::ResetProgramState(); }

 private:
  test::TempFolder folder_;
};

// The league games summary of the whole season, as each activation builds it.
void BM_LeagueGamesSummaryOfASeason(benchmark::State& state) {
  const Season season;
  std::size_t lines = 0;
  for (auto _ : state) {
    const BoxList list = BuildBoxList(store::League().GameScores, false);
    lines = list.Lines.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(kGames), benchmark::Counter::kIsIterationInvariantRate);
}

// A regular's two logs over the season; `cold` drops the boxes kept, as
// the first build after a game is posted.
void RunLogs(benchmark::State& state, bool cold) {
  const Season season;
  GameLogRequest request;
  request.Team = 1;
  request.PlayerNumber = kNumber;
  request.Slot = 5;
  std::size_t rows = 0;
  for (auto _ : state) {
    if (cold) postgame::ForgetPlayedGameBoxes();
    const PlayerGameLogs logs = BuildPlayerGameLogs(request);
    rows = logs.BattingGames.size();
    benchmark::DoNotOptimize(logs);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_PlayerGameLogsFirstBuild(benchmark::State& state) { RunLogs(state, true); }
void BM_PlayerGameLogsAgain(benchmark::State& state) { RunLogs(state, false); }

BENCHMARK(BM_LeagueGamesSummaryOfASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerGameLogsFirstBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerGameLogsAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::season
