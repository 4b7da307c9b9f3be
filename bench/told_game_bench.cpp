/*
 * Times whole games between two computer managers, once with a listener for the commentary lines
 * and once without, so the two results show what telling a game costs. League, phrases and
 * preferences are set up once; each iteration then initializes the game, sets its lineups and
 * plays pitches until it is over. The listener only counts, which gives the lines per game.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>

#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "game/play_line_sink.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

// Counts the lines it is handed, as a listener that keeps nothing.
class CountedLines : public game::PlayLineSink {
 public:
  // Adds the size of each batch, since one call may hand over several lines.
  void TakePlayLines(std::span<const game::PlayLine> lines) override { count += static_cast<long>(lines.size()); }
  long count = 0;
};

// Whole demo games without a screen, every commentary preference on, told
// to a line sink (state.range(0) == 1) or played quiet.
void BM_NarratedGames(benchmark::State& state) {
  const bool told = state.range(0) == 1;
  test::TempFolder folder;
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, game::ManagerType::Computer);
  // The game is played in the home park of club 41, one of the two set up above.
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  // The words and phrases of a started program; the game keeps its league folder.
  const std::filesystem::path leagueFolder = store::Folders().LeagueFolder;
  narration::LoadNameTables();
  narration::LoadPlayPhrases();
  store::Folders().LeagueFolder = leagueFolder;
  store::SetupRecord& setup = store::Setup();
  setup.StartOfGameComments = setup.SeventhInningStretch = setup.BatterComments = 1;
  setup.NewPitcherComments = setup.BaseRunnerSituation = 1;
  store::League().LeagueRules.GameFilmsComputer = 0;
  // Seeded once before the loop, so successive games go on through the same random sequence, while
  // the told and quiet runs both start from the same seed.
  store::SeedRandom(1);
  CountedLines lines;
  if (told) game::AttachPlayLineSink(&lines);
  game::GameState& g = game::Game();
  for (auto _ : state) {
    // Clears the marks of who has played, so that each game starts with nobody used by the one
    // before.
    store::Sides().UsedInGame = {};
    InitializeGame();
    // The screen flag and manager types are set after InitializeGame, so they hold whatever it
    // does to them, and before the lineups are made.
    g.PlayWithoutScreen = true;
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    manager::SetGameLineups();
    while (!g.GameOver) PlayNextPitch();
  }
  // The sink is a local object, so it must be detached before the function returns or the game
  // would keep a dangling pointer to it.
  game::AttachPlayLineSink(nullptr);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The count runs over all iterations and is divided by them; it is 0 in the quiet run, where no
  // sink was attached.
  state.counters["lines/game"] = static_cast<double>(lines.count) / static_cast<double>(state.iterations());
  test::ResetProgramState();
}
BENCHMARK(BM_NarratedGames)->Arg(0)->Arg(1)->ArgName("told")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::engine
