/*
 * Checks how one animation step paces itself and records a replay frame. AnimationFrameStep asks
 * the fixture's waiter to sleep, lets it handle window events when due, and adds to the replay's
 * frame count. The cases set the shared animation, replay and setup state first, then read the
 * waiter's counters after the step.
 */
#include "gamescreen/presentation/frame_step.h"

#include <gtest/gtest.h>

#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/presentation/animation_test.h"
#include "support/allocation_counter.h"

namespace zephra::gamescreen {
namespace {

using test::AnimationTest;

TEST(FrameWaitTest, WaitBySpeedAndEffects) {
  struct Case {
    int speed;
    bool effects;
    int ms;
  };
  for (const Case c : {Case{0, false, 0}, Case{0, true, 4}, Case{100, false, 28}, Case{200, false, 54}}) {
    EXPECT_EQ(FrameWaitMilliseconds(c.speed, c.effects), c.ms) << c.speed << " " << c.effects;
  }
}

using FrameStepTest = AnimationTest;

// Events are handled on every fifth step an animation asks for, and on
// every step of the replay; the request lasts one step.
TEST_F(FrameStepTest, WindowHandlesEventsOnlyWhenDue) {
  struct Case {
    double step;
    bool request;
    bool replay;
    int turns;
  };
  // Step 10 is a multiple of five and asks for events, so it gets a turn; 11 misses the multiple,
  // the second 10 misses the request, and the replay needs neither.
  for (const Case c : {Case{10, true, false, 1}, Case{11, true, false, 0}, Case{10, false, false, 0},
                       Case{11, false, true, 1}}) {
    waiter_ = {};
    Animation().AnimStep = c.step;
    Animation().FrameRefreshRequest = c.request;
    Replay().ReplayPlaying = c.replay;
    AnimationFrameStep();
    EXPECT_EQ(waiter_.EventTurns, c.turns) << c.step << " " << c.request << " " << c.replay;
    // The same wait as the 28 ms that speed 100 without effects gives above.
    EXPECT_DOUBLE_EQ(waiter_.SecondsAsked, 0.028);
    EXPECT_FALSE(Animation().FrameRefreshRequest);
  }
}

TEST_F(FrameStepTest, FastestSpeedWithoutEffectsKeepsTheRequest) {
  store::Setup().ChalkBoardScale = 0;
  Animation().FrameRefreshRequest = true;
  AnimationFrameStep();
  // A zero wait skips the sleep and leaves the request pending, yet the frame is still captured.
  EXPECT_EQ(waiter_.Sleeps, 0);
  EXPECT_TRUE(Animation().FrameRefreshRequest);
  EXPECT_EQ(Replay().ReplayFrameCount, 1);
}

TEST_F(FrameStepTest, QuickZoomStepsNothing) {
  game::Game().ZoomTarget = std::string_view("Y");
  AnimationFrameStep();
  EXPECT_EQ(waiter_.Sleeps, 0);
  EXPECT_EQ(Replay().ReplayFrameCount, 0);
}

// A play after the first: every control and photo store entry exists.
TEST_F(FrameStepTest, StepsAndCapturesAllocateNothing) {
  AnimationFrameStep();
  AnimationFrameStep();
  // Sets the count back to zero, so the 50 measured steps are the only frames counted.
  ClearReplay();
  const long before = test::AllocationCount();
  for (int i = 0; i < 50; ++i) AnimationFrameStep();
  EXPECT_EQ(test::AllocationCount(), before);
  EXPECT_EQ(Replay().ReplayFrameCount, 50);
}

}  // namespace
}  // namespace zephra::gamescreen
