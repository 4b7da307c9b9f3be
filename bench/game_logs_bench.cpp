/*
 * Times the rebuilding of a player card's game logs over a 162-game season, with the played boxes
 * either kept from the display before or dropped each time. BuildSeason sets up the teams, the
 * player on the card and the score list, and writes one box file a game; RunLogs then calls
 * DisplayGameLogs in a loop. The scores are added to the global list, so the program state must be
 * reset before each build.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/box_file/played_boxes.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {
namespace {

constexpr int kGames = 162;
constexpr int kNumber = 105;

// A regular's season of 162 games, each with its box in the league folder:
// he batted in every one and pitched in none.
void BuildSeason(const std::filesystem::path& folder) {
  store::Folders().LeagueFolder = folder;
  for (int team : {1, 2}) {
    store::Teams(team).InLeague = 1;
    store::Teams(team).Season = 2019;
  }
  // The roster, the loaded side and the cursor must all point to slot 5 of side 1, or the card
  // would be for someone else.
  store::Teams(1).Roster[5] = kNumber;
  store::Sides().SideTeam[1] = 1;
  store::Sides().SidePlayers(1, 5).PlayerId = kNumber;
  store::Cursor().CurrentSide = 1;
  store::Cursor().PlayerSlot = 5;
  store::Setup().PlayerCardRegularSeason = 1;
  auto box = std::make_unique<postgame::BoxScoreState>();
  for (int game = 1; game <= kGames; ++game) {
    store::GameScoreRecord score;
    score.Game.VisitorTeam = 2;
    score.Game.HomeTeam = 1;
    // Months of 28 days: game 29 falls on May 1 and game 162 on September 22.
    score.Game.Month = static_cast<std::uint8_t>(4 + (game - 1) / 28);
    score.Game.Day = static_cast<std::uint8_t>(1 + (game - 1) % 28);
    score.Game.GameOfDay = 1;
    score.Game.Year = 2004;
    score.Game.PlayoffMark = "L";
    score.Game.BoxFile = "BOX" + std::to_string(game);
    store::League().GameScores.push_back(score);
    postgame::BoxScoreRecord& r = box->CurrentBoxScore;
    // In the box, side 1 is the visitors and side 2 the home team, so the player's line is under
    // side 2 although his team is loaded as side 1.
    r.Header.SideTeam[1] = 2;
    r.Header.SideTeam[2] = 1;
    const int e = postgame::BoxEntry(2, 4);
    r.Game.PlayerNumbers[e] = kNumber;
    r.Game.BattingExtra[e].G = 1;
    r.Game.Batting(e, 2).AB = 4;
    // One box object serves all the games and only the hits change: 1, 2, 0 and round again, 162
    // hits in 648 at-bats.
    r.Game.Batting(e, 2).H = static_cast<std::uint8_t>(game % 3);
    postgame::WriteBoxFile(folder / ("BOX" + std::to_string(game) + ".BOX"), *box);
  }
}

// The logs as the card rebuilds them on each display; `cold` drops the
// boxes kept, as on the card's first display after a game is posted.
void RunLogs(benchmark::State& state, bool cold) {
  const test::TempFolder folder;
  test::ResetProgramState();
  ResetPlayerCard();
  BuildSeason(folder.Path());
  // An untimed first display, so that the warm run finds the boxes already kept.
  DisplayGameLogs();
  for (auto _ : state) {
    if (cold) postgame::ForgetPlayedGameBoxes();
    DisplayGameLogs();
  }
  // Read before the card is reset.
  state.counters["rows"] = Grid("BatLogGrid").Rows() - 1;
  ResetPlayerCard();
  test::ResetProgramState();
}

void BM_GameLogsOfASeasonFirstDisplay(benchmark::State& state) { RunLogs(state, true); }
void BM_GameLogsOfASeasonAgain(benchmark::State& state) { RunLogs(state, false); }
// With no fixed count the library may call the function several times to settle on one, and each
// call builds the season again off the clock.
BENCHMARK(BM_GameLogsOfASeasonFirstDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLogsOfASeasonAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
