#include "gamescreen/presentation/replay_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamescreen/presentation/animation_test.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/screen_commands.h"
#include "platform/playback/media_players.h"
#include "store/setup/folders_state.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::gamescreen {
namespace {

// Keeps the ball's place each time the window shows the table.
class BallView : public test::PlayViewRecorder {
 public:
  void RefreshControls() override {
    const TwipsRect ball = GameScreen().Get("Ball").Rect;
    Lefts.push_back(ball.Left);
    Tops.push_back(ball.Top);
  }
  std::vector<double> Lefts;
  std::vector<double> Tops;
};

class ReplayStoreTest : public test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    platform::InstallMediaPlayers(&players_);
    store::Folders().SoundFolder = "/sounds";
  }
  void TearDown() override {
    platform::InstallMediaPlayers(nullptr);
    AnimationTest::TearDown();
  }
  // A play of `frames` frames, the ball moving right by 10 a frame.
  void ShowPlay(int frames) {
    ClearReplay();
    for (int n = 1; n <= frames; ++n) {
      GameScreen().Move("Ball", 1000 + 10 * n, 500);
      AnimationFrameStep();
    }
  }

  platform::SilentMediaPlayers players_;
};

TEST_F(ReplayStoreTest, NothingToReplayBeforeAPlay) {
  PlayVideoReplay();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Video Replay Not Available!");
  EXPECT_EQ(dialogs_.shown[0].title, "Video Replay Not Available!");
  EXPECT_FALSE(Replay().ReplayPlaying);
  // A later play replays.
  ShowPlay(3);
  BallView view;
  PlayVideoReplay();
  const auto notAvailable = std::count_if(dialogs_.shown.begin(), dialogs_.shown.end(),
                                         [](const auto& shown) { return shown.text == "Video Replay Not Available!"; });
  EXPECT_EQ(notAvailable, 1);
  ASSERT_GE(view.Lefts.size(), 3u);
  EXPECT_DOUBLE_EQ(view.Lefts[2], 1030);
}

// The replay walks the frames at the animation's pace and records none.
TEST_F(ReplayStoreTest, ReplayShowsEveryFrameAgain) {
  ShowPlay(5);
  GameScreen().Move("Ball", 0, 0);
  waiter_ = {};
  BallView view;
  PlayVideoReplay();
  ASSERT_GE(view.Lefts.size(), 5u);
  EXPECT_EQ(std::vector<double>(view.Lefts.begin(), view.Lefts.begin() + 5),
            (std::vector<double>{1010, 1020, 1030, 1040, 1050}));
  EXPECT_EQ(Replay().ReplayFrameCount, 5);
  EXPECT_DOUBLE_EQ(waiter_.SecondsAsked, 0.5 + 4 * 0.028 + 1);
  EXPECT_FALSE(Replay().ReplayPlaying);
}

TEST_F(ReplayStoreTest, SecondPressDuringAReplayIsRefused) {
  ShowPlay(4);
  int replays = 0;
  waiter_.OnEvents = [&] {
    ++replays;
    PlayVideoReplay();
  };
  PlayVideoReplay();
  EXPECT_EQ(replays, 3);  // one turn per later frame, each refused
  EXPECT_EQ(waiter_.EventTurns, 3);
}

// Sounds of frame 1 started before the replay's first wait and are not
// played again; a name that leaves the sound folder plays nothing.
TEST_F(ReplayStoreTest, SoundsOfLaterFramesRestartOnTheirOwnPlayers) {
  ClearReplay();
  AnimationFrameStep();
  RecordReplaySound(ReplaySoundKind::Effect, "bat.wav", 40);
  AnimationFrameStep();
  RecordReplaySound(ReplaySoundKind::Umpire, "strike.wav", 60.6);
  RecordReplaySound(ReplaySoundKind::Crowd, "../../etc/cheer.wav", 30);
  PlayVideoReplay();
  EXPECT_EQ(players_.Files[4], "");
  EXPECT_EQ(players_.Files[5], "/sounds/strike.wav");
  EXPECT_EQ(players_.Volumes[5], 61);
  EXPECT_EQ(players_.Files[6], "");
}

// The store keeps every frame of a play longer than it first held.
TEST_F(ReplayStoreTest, LongPlayLosesNoFrame) {
  ShowPlay(1200);
  EXPECT_EQ(Replay().ReplayFrameCount, 1200);
  EXPECT_DOUBLE_EQ(Replay().Frames[1199].BallLeft, 1000 + 12000);
}

TEST_F(ReplayStoreTest, BallFollowsAResizedPark) {
  ShowPlay(2);
  GameScreen().Resize("ParkImage", 20533 * 0.5, 11118 * 0.5);
  BallView view;
  PlayVideoReplay();
  ASSERT_GE(view.Lefts.size(), 2u);
  EXPECT_DOUBLE_EQ(view.Lefts[1], 1020 * 0.5);
  EXPECT_DOUBLE_EQ(view.Tops[1], 500 * 0.5);
}

}  // namespace
}  // namespace zephra::gamescreen
