#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/play_presentation.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/screen_arrangement.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_refresh.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_teams.h"
#include "store/random.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::gamescreen {
namespace {

// A demo game some thirty pitches in, drawn on the game screen with video
// on; frame waits take no time.
void SetUpShownGame(const test::TempFolder& folder) {
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  narration::LoadNameTables();
  store::SetupRecord& prefs = store::Setup();
  prefs.GameScreenEditionSeen = store::EditionYear;
  prefs.DisplayVideoChalkboard = 1;
  prefs.ChalkBoardScale = 100;
  store::SeedRandom(1);
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.GameUnderWay = true;
  for (int pitch = 0; pitch < 30 && !g.GameOver; ++pitch) engine::PlayNextPitch();
  g.PlayWithoutScreen = false;
  ArrangeGameScreen();
  RefreshGameScreen();
  game::GameRecords& r = g.Records;
  r.VideoBattingSide = g.Counts.BattingSide;
  r.VideoFieldingSide = g.Counts.FieldingSide;
  r.VideoBatterSlot = g.Counts.CurrentBatter;
  r.VideoPitcherSlot = g.Counts.CurrentPitcher;
  g.Play.Result = game::ResultCode::Strike;
  g.Play.Cues.PlayMarkerCode[1] = 1;
}

// A shown pitch: the play's start and its pitch line, with the frames it
// records; the allocations of the pitch line are counted.
void BM_ShownPitch(benchmark::State& state) {
  test::TempFolder folder;
  SetUpShownGame(folder);
  long allocations = 0;
  for (auto _ : state) {
    BeginShownPlay();
    const long before = bench::AllocationCount();
    AnimatePlayLine(1);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["frames"] = Replay().ReplayFrameCount;
  state.counters["pitch_allocations"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShownPitch)->Unit(benchmark::kMicrosecond);

// The replay of that pitch.
void BM_PitchReplay(benchmark::State& state) {
  test::TempFolder folder;
  SetUpShownGame(folder);
  BeginShownPlay();
  AnimatePlayLine(1);
  for (auto _ : state) PlayVideoReplay();
  state.counters["frames"] = Replay().ReplayFrameCount;
}
BENCHMARK(BM_PitchReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::gamescreen
