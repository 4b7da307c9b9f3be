/*
 * Times the credit routines on plays set by hand, with no pitch decided. A demo game is started
 * outside the timing, then each pass writes the batter, runner, result and outs into the shared
 * game state and calls the credit functions, which take no arguments and so depend on those fields
 * being set first. Allocations are counted beside the time.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/post_play_credits.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "game/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

// The bookkeeping of 20,000 plays between two demo sides, the batters of
// the order in turn: a single that scores the runner from third, then a
// ground out with its at-bat, out, putout, assist, defensive outs and
// runner left on base. Credits touch memory only.
void BM_Bookkeeping20000Plays(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int position = 1; position <= 9; ++position) g.Play.FieldersAtPlayStart[position] = c.Fielders(2, position);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    for (int play = 0; play < 20000; ++play) {
      // Spots run 1 to 9 and wrap: play 8 gives spot 9, play 9 gives spot 1 again.
      const int spot = play % 9 + 1;
      c.CurrentBatter = c.BattingOrder(1, spot);
      g.PlateAppearance.PlateAppearanceBatter = c.CurrentBatter;
      g.PlateAppearance.PlateAppearanceSide = 1;
      g.PlateAppearance.PlateAppearanceNoteOpen = false;
      // Clearing the notes, the runs and the last credited batter gives each pass the same start,
      // so nothing piles up over 20,000 plays.
      g.Notes.GameNoteCount = 0;
      g.Runs.ScoredThisPitch = {};
      g.Credits.LastCreditedBatter = 0;
      c.TeamRuns[1] = 0;
      // The runner is the next man in the order, never the batter himself: spot 9 gives 9 % 9 + 1
      // = 1.
      c.RunnerOnBase[3] = c.BattingOrder(1, spot % 9 + 1);
      c.RunnerChargedPitcher[3] = static_cast<std::uint8_t>(c.CurrentPitcher);
      c.RunnerResponsiblePitcher[3] = c.CurrentPitcher;
      g.Play.Result = game::ResultCode::Single;
      c.CurrentRunnerBase = 3;
      AdvanceRunner();
      c.CurrentRunnerBase = 4;
      ScoreRunner();
      CreditAtBat();

      g.Play.Result = game::ResultCode::GroundBall;
      g.Play.BasesBeforePlay = game::BaseState::First;
      g.Play.OutsBeforePlay = 0;
      c.Outs = 1;
      // The same batter is credited a second time in this pass, so the mark is cleared again
      // before the call.
      g.Credits.LastCreditedBatter = 0;
      CreditAtBat();
      CreditPitcherOut();
      g.Scoring.PutoutPosition = 3;
      g.Scoring.AssistPosition = 6;
      CreditPutout();
      CreditAssist();
      CreditDefensiveOuts();
      CreditLeftOnBase();
      c.Outs = 0;
    }
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(c.TeamRuns[1]);
  }
  state.counters["plays/s"] =
      benchmark::Counter(20000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // A total over all iterations, not an average per play.
  state.counters["allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_Bookkeeping20000Plays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::engine
