/*
 * Gives animation tests a field with known coordinates and a clock that never really waits. The
 * fixture clears the shared animation, replay and marker state, installs its recording waiter, and
 * then fills the screen table and marker spots that the animation code works from. Waits therefore
 * end up as counts and sums in the waiter, which a test can read afterwards.
 */
#pragma once

#include <functional>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"
#include "gamescreen/drawing_test.h"

namespace zephra::test {

// Counts the frame waits and the times the window was let handle its events.
class RecordingWaiter : public platform::Waiter {
 public:
  // Returns at once and only adds up the time asked for, so a test can check the pace without
  // spending it.
  void Sleep(double seconds) override {
    ++Sleeps;
    SecondsAsked += seconds;
  }
  // The time limit is ignored: the loop ends only when busy() turns false by itself. OnEvents runs
  // after the loop, so it cannot be what ends the wait.
  void WaitWhile(const std::function<bool()>& busy, double) override {
    ++EventTurns;
    while (busy()) {
    }
    // Calling an empty std::function would throw, so tests that need no event handling can leave
    // this unset.
    if (OnEvents) OnEvents();
  }
  int Sleeps = 0;
  double SecondsAsked = 0;
  int EventTurns = 0;
  // What the window does when it handles its events.
  std::function<void()> OnEvents;
};

// A park picture 11118 x 20533 twips (so both scales are 1) with the
// markers at fixed places: the pitcher in the middle, the catcher below,
// the bases around; video on at the default speed, sound effects off.
class AnimationTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    gamescreen::Animation() = {};
    gamescreen::ShownPlay() = {};
    gamescreen::ClearReplay();
    gamescreen::Replay().ReplayPlaying = false;
    game::MarkerSpots() = {};
    platform::InstallWaiter(&waiter_);
    store::SetupRecord& prefs = store::Setup();
    prefs.DisplayVideoChalkboard = 1;
    prefs.ChalkBoardScale = 100;
    prefs.SoundEffectsOn = 0;
    prefs.Volume0 = 0;
    prefs.ChalkboardSize = 0;
    gamescreen::ScreenTable& t = gamescreen::GameScreen();
    t.SetRect("ParkImage", {0, 0, 20533, 11118});
    // Row 0 is a filler that lets fielding positions 1 to 9 index the table directly.
    constexpr double kFielders[10][2] = {{0, 0},       {10000, 6000}, {10000, 10000}, {13000, 6000}, {12000, 4000},
                                         {7000, 6000}, {8000, 4000},  {4000, 2000},   {10000, 1000}, {16000, 2000}};
    for (int p = 1; p <= 9; ++p) {
      t.SetRect(gamescreen::Item("DlabPicture", p), {kFielders[p][0], kFielders[p][1], 400, 250});
      t.SetRect(gamescreen::Item("DlabShape", p), {kFielders[p][0], kFielders[p][1], 400, 250});
      // The picture stands on its label: for position 1 it runs from 5400 down to 6000, where the
      // label begins.
      t.SetRect(gamescreen::Item("FielderImage", p), {kFielders[p][0], kFielders[p][1] - 600, 450, 600});
    }
    constexpr double kBases[4][2] = {{0, 0}, {13500, 7000}, {10000, 3500}, {6500, 7000}};
    for (int b = 1; b <= 3; ++b) t.SetRect(gamescreen::Item("RunnerLabelPicture", b), {kBases[b][0], kBases[b][1], 300, 250});
    t.SetRect("BatterLabelPicture(1)", {10800, 9800, 300, 250});
    t.SetRect("BatterLabelPicture(2)", {9000, 9800, 300, 250});
    t.SetRect("BatterLabelShape(1)", {10800, 9800, 300, 250});
    t.SetRect("BatterLabelShape(2)", {9000, 9800, 300, 250});
    t.SetRect("Ball", {10000, 6200, 60, 60});
    t.SetRect("BlackBall", {10000, 6200, 60, 60});
    t.SetRect("PitchSpeedRadarOnField", {0, 0, 500, 250});
    // Base spots repeat the runner labels' corners, so a marker sent to a base has the same
    // coordinates as that base's label. Spot 4 has no row in kBases and is set by hand.
    game::MarkerSpotTable& spots = game::MarkerSpots();
    for (int b = 1; b <= 3; ++b) {
      spots.MarkerSpotLeft[b] = static_cast<int>(kBases[b][0]);
      spots.MarkerSpotTop[b] = static_cast<int>(kBases[b][1]);
    }
    spots.MarkerSpotLeft[4] = 10000;
    spots.MarkerSpotTop[4] = 9900;
    game::Game().ZoomTarget = std::string_view("N");
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    platform::InstallWaiter(nullptr);
    DrawingTest::TearDown();
  }

  RecordingWaiter waiter_;
};

}  // namespace zephra::test
