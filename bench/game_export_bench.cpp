/*
 * Times the export of a whole season of box files into one file. PlaySeason fills the league's
 * game list and writes the matching box files once, before the clock starts; each pass then marks
 * all the games afresh and exports them. The marks, the game list and the league folder are global
 * state, so the benchmark resets the program before and after.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "platform/talk.h"
#include "postgame/box_file/box_file_io.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

constexpr int kSeasonGames = 2430;
constexpr int kGamesADay = 15;

// A season's played games, fifteen a day from April 1, each with its box file.
void PlaySeason(const fs::path& league) {
  store::League().GameScores.clear();
  store::Teams(1).City = "Rivertown";
  store::Teams(41).City = "Lakeview";
  fs::path dayBox;
  for (int game = 1; game <= kSeasonGames; ++game) {
    const int dayOfSeason = (game - 1) / kGamesADay;
    // Months are taken as 30 days long: game 451 opens day 30 and falls on May 1, and game 2,430,
    // on day 161, falls on September 12.
    const int month = 4 + dayOfSeason / 30;
    const int day = 1 + dayOfSeason % 30;
    store::GameScoreRecord score;
    score.Game.VisitorTeam = 1;
    score.Game.HomeTeam = 41;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    score.Game.BoxFile = "BOX" + std::to_string(game);
    store::League().GameScores.push_back(score);
    const fs::path box = league / ("BOX" + std::to_string(game) + ".BOX");
    // Only the first game of a day is encoded, 162 in all; the other fourteen copy its file, as
    // they share its date. Game 1 meets the test, so dayBox is set before the first copy.
    if ((game - 1) % kGamesADay == 0) {
      postgame::BoxScoreState written;
      written.CurrentBoxScore.Header.Month = static_cast<std::uint8_t>(month);
      written.CurrentBoxScore.Header.Day = static_cast<std::uint8_t>(day);
      written.CurrentBoxScore.Complete = 1;
      postgame::WriteBoxFile(box, written);
      dayBox = box;
    } else {
      fs::copy_file(dayBox, box);
    }
  }
  // Must agree with the number of scores added above.
  store::League().GameScoreCount = kSeasonGames;
}

// Every game of a 2,430-game season exported into one file, streamed a game
// at a time.
void BM_ExportSeason(benchmark::State& state) {
  test::ResetProgramState();
  ResetExchangeFileState();
  test::TempFolder folder;
  const fs::path league = folder.Path() / "league";
  const fs::path out = folder.Path() / "out";
  fs::create_directories(league);
  fs::create_directories(out);
  store::Folders().LeagueFolder = league;
  PlaySeason(league);
  platform::ScriptedTalk talk;
  for (auto _ : state) {
    // The marks are cleared and set within the timed part, so each pass starts from the same
    // choice and its time includes the marking.
    ClearExportMarks();
    ChooseAllListed();
    const ExportResult result = ExportGames(store::Folders().LeagueFolder, talk, out, "Season");
    // A short count fails the run, so no speed is reported for a partial export.
    if (result.Written != kSeasonGames) state.SkipWithError("not every game was written");
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(kSeasonGames) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  test::ResetProgramState();
}
BENCHMARK(BM_ExportSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::exchange::files
