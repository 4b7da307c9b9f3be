#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "narration/state.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/played_boxes.h"
#include "season/archive/box_search.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "season_schedule.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

constexpr int kTeams = 30;
constexpr int kGames = 2430;  // 162 games for each of 30 clubs
constexpr int kPerClub = 28;  // players listed in each of a club's boxes

int Number(int team, int e) { return (team - 1) * kPerClub + e; }

// A season of 30 clubs, 15 games a day from April on, every box holding
// 14 players a side (nine batters, five pitchers), one in eight of them
// with a home run. Only record 1 of each box is written: the search reads
// no other.
void BuildSeason(const std::filesystem::path& folder) {
  store::Folders().LeagueFolder = folder;
  for (int m = 1; m <= 12; ++m) narration::Names().MonthAbbreviations[m] = "Mon";
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int team = 1; team <= kTeams; ++team) {
    store::Teams(team).InLeague = 1;
    store::Teams(team).City = "City " + std::to_string(team);
    store::Teams(team).Abbreviation = "C" + std::to_string(team);
    for (int e = 1; e <= kPerClub; ++e) {
      store::PlayerRecord p;
      p.PlayerId = static_cast<std::int16_t>(Number(team, e));
      p.FirstName = "First";
      p.LastName = "Last" + std::to_string(p.PlayerId);
      p.ShortName = "P" + std::to_string(p.PlayerId);
      players.Players.push_back(p);
    }
  }
  players.LeaguePlayerCount = static_cast<int>(players.Players.size());
  store::WriteLeaguePlayers();
  auto box = std::make_unique<postgame::BoxScoreRecord>();
  for (int game = 1; game <= kGames; ++game) {
    store::GameScoreRecord score;
    store::ScheduleRecord& g = score.Game;
    g = bench::SeasonGame(game, kTeams);
    store::League().GameScores.push_back(score);
    postgame::BoxScoreRecord& r = *box;
    r = {};
    r.Header.Month = g.Month;
    r.Header.Day = g.Day;
    r.Game.Inning = 9;
    for (int side = 1; side <= 2; ++side) {
      const int team = side == 1 ? g.VisitorTeam : g.HomeTeam;
      r.Header.SideTeam[side] = static_cast<std::uint8_t>(team);
      r.Header.TeamRuns[side] = g.Runs[side];
      for (int e = 1; e <= 14; ++e) {
        const int k = postgame::BoxEntry(side, e);
        r.Game.PlayerNumbers[k] = static_cast<std::int16_t>(Number(team, (game + e) % kPerClub + 1));
        r.Game.Batting(k, 2).AB = 4;
        r.Game.Batting(k, 2).HR = static_cast<std::uint8_t>((game + e) % 8 == 0 ? 1 : 0);
        if (e > 9) r.Game.Pitching[k].Outs = static_cast<std::uint8_t>(e == 10 ? 18 : 3);
      }
    }
    store::RecordFile(folder / ("BOX" + std::to_string(game) + ".BOX"), postgame::kBoxRecordLength).Write(1, r);
  }
  store::League().GameScoreCount = kGames;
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

// A home-run search of the whole season; `cold` drops the boxes kept, as
// the first search after the league is opened.
void RunSearch(benchmark::State& state, bool cold) {
  const Season season;
  BoxSearchCriteria c;
  c.HRText = "1";
  if (!cold) RunBoxSearch(c);
  int matches = 0;
  for (auto _ : state) {
    if (cold) postgame::ForgetPlayedGameBoxes();
    const BoxSearchResult r = RunBoxSearch(c);
    matches = r.Matches;
    benchmark::DoNotOptimize(r);
  }
  state.counters["matches"] = matches;
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(kGames), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BoxSearchOfASeasonFirstRun(benchmark::State& state) { RunSearch(state, true); }
void BM_BoxSearchOfASeasonSecondRun(benchmark::State& state) { RunSearch(state, false); }

BENCHMARK(BM_BoxSearchOfASeasonFirstRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxSearchOfASeasonSecondRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::season
