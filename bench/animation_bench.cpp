#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/step/play_next_pitch.h"
#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/play_presentation.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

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

// A batted-ball play after its pitch: `setPlay` writes the result and the
// cues of lines 2 on; the allocations of those lines are counted.
void ShownBattedBall(benchmark::State& state, void (*setPlay)(game::GameState&), int lastLine) {
  test::TempFolder folder;
  SetUpShownGame(folder);
  setPlay(game::Game());
  long allocations = 0;
  for (auto _ : state) {
    BeginShownPlay();
    AnimatePlayLine(1);
    const long before = bench::AllocationCount();
    for (int line = 2; line <= lastLine; ++line) AnimatePlayLine(line);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["frames"] = Replay().ReplayFrameCount;
  state.counters["play_allocations"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// A home run to center and the trot of its next line.
void BM_ShownHomeRun(benchmark::State& state) {
  ShownBattedBall(
      state,
      [](game::GameState& g) {
        g.Play.Result = game::ResultCode::HomeRun;
        g.Play.FielderPosition = 8;
        g.Play.HitLocation = 8;
        g.Scoring.HitDistance = 420;
        g.Play.Cues.PlayMarkerCode[2] = 2;
        g.Play.Cues.PlayMarkerCode[3] = 199;
        g.Play.Cues.PlayBallLeft[3] = game::MarkerSpots().MarkerSpotLeft[2];
        g.Play.Cues.PlayBallTop[3] = game::MarkerSpots().MarkerSpotTop[2];
        g.Play.PlayLineCount = 3;
      },
      3);
}
BENCHMARK(BM_ShownHomeRun)->Unit(benchmark::kMicrosecond);

// A grounder to short, medium deep.
void BM_ShownGrounder(benchmark::State& state) {
  ShownBattedBall(
      state,
      [](game::GameState& g) {
        g.Play.Result = game::ResultCode::GroundBall;
        g.Play.FielderPosition = 6;
        g.Play.HitLocation = 6;
        g.Play.HitDepth = game::BallDepth::Medium;
        g.Play.Cues.PlayMarkerCode[2] = 2;
        g.Play.PlayLineCount = 2;
      },
      2);
}
BENCHMARK(BM_ShownGrounder)->Unit(benchmark::kMicrosecond);

// A single to center, its throw cut off by the shortstop and relayed home.
void BM_ShownRelayThrow(benchmark::State& state) {
  ShownBattedBall(
      state,
      [](game::GameState& g) {
        g.Play.Result = game::ResultCode::Single;
        g.Play.BattedBallType = game::BattedBall::Liner;
        g.Play.FielderPosition = 8;
        g.Play.HitLocation = 8;
        g.Play.CutoffPosition = 6;
        game::PlayLineCues& cues = g.Play.Cues;
        cues.PlayMarkerCode[2] = 2;
        cues.PlayMarkerCode[3] = 406;
        cues.PlayMarkerCode[4] = 104;
        g.Play.PlayLineCount = 4;
      },
      4);
}
BENCHMARK(BM_ShownRelayThrow)->Unit(benchmark::kMicrosecond);

// A grounder to short that he bobbles before his throw to first.
void BM_ShownBobble(benchmark::State& state) {
  ShownBattedBall(
      state,
      [](game::GameState& g) {
        g.Play.Result = game::ResultCode::GroundBall;
        g.Play.FielderPosition = 6;
        g.Play.HitLocation = 6;
        g.Play.HitDepth = game::BallDepth::Medium;
        game::PlayLineCues& cues = g.Play.Cues;
        cues.PlayMarkerCode[2] = 2;
        cues.PlayBobblePosition[3] = 6;
        cues.PlayMarkerCode[4] = 101;
        g.Play.PlayLineCount = 4;
      },
      4);
}
BENCHMARK(BM_ShownBobble)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::gamescreen
