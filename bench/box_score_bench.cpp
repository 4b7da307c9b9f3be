#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/saves/autosave.h"
#include "game/state.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/saves/game_film.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::postgame {
namespace {

// A demo game in its 6th inning after 200 plays: both lineups in the game,
// a full pitch log and 199 film pages, on screen with a human side.
void PrepareGame(const std::filesystem::path& drive) {
  test::ResetProgramState();
  ResetPostgameState();
  test::StartDemoGame(drive);
  game::GameState& g = game::Game();
  g.GameUnderWay = true;
  g.GameWindowVisible = true;
  g.CurrentMonth = 6;
  g.CurrentDay = 5;
  g.Records.CurrentYear = 2025;
  g.SideManagerType[1] = game::ManagerType::Human;
  g.SideManagerType[2] = game::ManagerType::Computer;
  store::League().LeagueRules.GameFilmsHuman = 1;
  g.Counts.Inning = 6;
  for (int side = 1; side <= 2; ++side) {
    g.Counts.SavedSideTeams[side] = store::Sides().SideTeam[side];
    for (int spot = 1; spot <= 9; ++spot) {
      const int slot = g.Counts.BattingOrder(side, spot);
      g.Players.GameEntryCodes(side, slot) = spot * 20 + 1;
      store::Sides().SidePlayers(side, slot).BattingExtra[3].G = 1;
    }
  }
  g.Play.PitchLogCount = 200;
  for (int k = 1; k <= 200; ++k) g.Play.PitchLog[k].Description = "play " + std::to_string(k);
  g.Play.PlayLineCount = 4;
  for (int k = 1; k <= 4; ++k) g.Play.PlayLines[k] = "a line of the play's description";
  for (int page = 1; page < 200; ++page) {
    postgame::SetFilmPageHeading();
    postgame::AddFilmPage();
  }
}

// Saving a finished game's box as a new file, and reading it back.
void BM_SaveAndLoadBox(benchmark::State& state) {
  test::TempFolder folder;
  PrepareGame(folder.Path() / "drive");
  Box().BoxFileName = "BOX1";
  const std::filesystem::path path = store::Folders().LeagueFolder / "BOX1.BOX";
  for (auto _ : state) {
    std::filesystem::remove(path);
    SaveBoxScore();
    benchmark::DoNotOptimize(LoadBoxScore());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_SaveAndLoadBox)->Unit(benchmark::kMillisecond);

// The autosave after a human game's 200th play: the saved game's changed
// records, the film's new page and every page's new count.
void BM_AutosaveAtThe200thPlay(benchmark::State& state) {
  test::TempFolder folder;
  PrepareGame(folder.Path() / "drive");
  game::GameState& g = game::Game();
  engine::SaveCurrentPlay();
  int play = 0;
  for (auto _ : state) {
    g.Saves.FilmPageCount = 199;
    g.Saves.FilmPagesWritten = 199;
    g.Saves.FilmCountWritten = 199;
    g.Counts.Outs = ++play % 3;
    g.Play.PitchLog[200].Description = "play " + std::to_string(play);
    postgame::SetFilmPageHeading();
    postgame::AddFilmPage();
    engine::SaveCurrentPlay();
  }
  test::ResetProgramState();
}
BENCHMARK(BM_AutosaveAtThe200thPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::postgame
