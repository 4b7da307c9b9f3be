/*
 * Times writing the text box score of one finished game. PrepareFinishedGame fills in the game
 * state, the player records of both sides and the setup switches by hand instead of playing the
 * game, and WriteTextBoxScore then runs repeatedly over that same state.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/state.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::postgame {
namespace {

// A finished demo game: both lineups in it, a pitcher a side, every batting
// and pitching column asked for.
void PrepareFinishedGame(const std::filesystem::path& drive) {
  // The reset and the demo game come first, because everything below overwrites parts of the state
  // they leave.
  test::ResetProgramState();
  test::StartDemoGame(drive);
  game::GameState& g = game::Game();
  g.GameOver = true;
  g.Counts.Inning = 9;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      // Player records are reached by roster slot, so the batting spot is first turned into one.
      const int slot = g.Counts.BattingOrder(side, spot);
      g.Players.GameEntryCodes(side, slot) = spot * 20 + 1;
      store::Sides().SidePlayers(side, slot).Batting(3, 2).AB = 4;
      // Hits run 1, 2, 0 down the order, nine a side in 36 at-bats, so the batting lines are not
      // all alike.
      store::Sides().SidePlayers(side, slot).Batting(3, 2).H = static_cast<std::int16_t>(spot % 3);
    }
    const int pitcher = g.Counts.Fielders(side, 1);
    g.PitchersUsedCount[side] = 1;
    g.PitchersUsed(side, 1) = pitcher;
    g.PitchesThrown(side, pitcher) = 104;
    // 27 outs are the nine full innings set above, all credited to the one pitcher of the side.
    store::Sides().SidePlayers(side, pitcher).Pitching[3].Outs = 27;
  }
  store::SetupRecord& s = store::Setup();
  s.StrikeoutWalkStats = s.ExtraBaseHitStats = s.BattingAverage = s.BattingOps = s.FieldingStats = 1;
  s.ShowEra = s.BallStrikeCount = s.StartingPitcherGameScore = s.EndOfGameStuffReport = 1;
}

// One finished game's text box score, written to the report file.
void BM_WriteTextBoxScore(benchmark::State& state) {
  test::TempFolder folder;
  PrepareFinishedGame(folder.Path() / "drive");
  for (auto _ : state) {
    WriteTextBoxScore();
    benchmark::DoNotOptimize(TextBox().Lines.size());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_WriteTextBoxScore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::postgame
