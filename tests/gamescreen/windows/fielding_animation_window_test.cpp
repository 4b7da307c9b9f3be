#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/marker_names.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/waits.h"
#include "store/random.h"

namespace zephra::gamescreen {
namespace {

struct Spot {
  double Left = 0;
  double Top = 0;
};

double Distance(Spot a, Spot b) { return std::hypot(a.Left - b.Left, a.Top - b.Top); }

Spot At(const std::string& name) {
  const TwipsRect r = GameScreen().Get(name).Rect;
  return {r.Left, r.Top};
}

Spot Base(int k) {
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  return {static_cast<double>(spots.MarkerSpotLeft[k]), static_cast<double>(spots.MarkerSpotTop[k])};
}

// Counts the frames and the scenes' fixed waits, and keeps where the
// catcher stood at each frame.
class SceneRecorder : public platform::Waiter {
 public:
  void Sleep(double seconds) override {
    if (std::abs(seconds - 0.028) < 1e-9) {
      ++Frames;
      CatcherTops.push_back(At(FielderMarker(2).Picture).Top);
      Runner = At(RunnerMarker(1).Picture);
      Ball = At("Ball");
      Batter = At(BatterMarker(Drawing().BatterHand == 2 ? 2 : 1).Picture);
    }
    if (std::abs(seconds - 0.1) < 1e-9) ++Hops;
  }
  void WaitWhile(const std::function<bool()>& busy, double) override {
    while (busy()) {
    }
  }
  int Frames = 0;
  int Hops = 0;
  std::vector<double> CatcherTops;
  // Where the last frame showed the runner from first, the ball and the batter.
  Spot Runner;
  Spot Ball;
  Spot Batter;
};

// A demo game on video at the default speed, the visitors batting by the
// computer's calls and the results forced.
class FieldingAnimationWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    game::Game().SideManagerType[1] = game::ManagerType::Computer;
    store::SetupRecord& prefs = store::Setup();
    prefs.DisplayVideoChalkboard = 1;
    prefs.ChalkBoardScale = 100;
    prefs.SoundEffectsOn = 0;
    prefs.Volume0 = 0;
    prefs.ChalkboardSize = 0;
    prefs.PlaySpeed = 0;
    store::SeedRandom(7);
    Drawn();
    platform::InstallWaiter(&recorder_);
  }
  void TearDown() override {
    Shot();
    platform::InstallWaiter(nullptr);
    GameWindowTest::TearDown();
  }
  void Pitch(const char* result, const char* fielder = "") {
    game::GameState& g = game::Game();
    recorder_ = {};
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    g.ForcedResult.FakeFielderText = std::string_view(fielder);
    engine::PlayNextPitch();
    g.ForcedResult = {};
    QApplication::processEvents();
  }
  // A line of the last play shown again through the window, as the play
  // display hands it over, with `set` giving it its cue.
  void ShowLine(const std::function<void(game::PlayLineCues&, int)>& set) {
    game::GameState& g = game::Game();
    const int line = g.Play.PlayLineCount + 1;
    g.Play.PlayLineCount = line;
    g.Play.Cues.PlayMarkerCode[line] = 0;
    set(g.Play.Cues, line);
    BBPLAYGAME& window = *BBPLAYGAME::Instance();
    recorder_ = {};
    window.BeginPlayAnimation();
    window.AnimatePlayLine(line);
    QApplication::processEvents();
  }
  // With ZEPHRA_SHOT set, the window as the test left it, saved there.
  static void Shot() {
    const char* folder = std::getenv("ZEPHRA_SHOT");
    if (folder == nullptr || BBPLAYGAME::Instance() == nullptr) return;
    const std::string name = std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    BBPLAYGAME& window = *BBPLAYGAME::Instance();
    window.grab().save(QString::fromStdString(name + ".png"));
    window.resize(1024, 768);
    QApplication::processEvents();
    window.grab().save(QString::fromStdString(name + "_1024.png"));
  }

  SceneRecorder recorder_;
};

// The 6-4-3: the runner from first is forced at second, the throw ends at
// first.
TEST_F(FieldingAnimationWindowTest, DoublePlayEndsWithTheThrowAtFirst) {
  Pitch("W");
  store::SeedRandom(1);
  Pitch("GB", "6");
  ASSERT_TRUE(game::Game().Scoring.DoublePlayRecorded);
  EXPECT_GT(recorder_.Frames, 10);
  // The forced runner's line ends 85 % of the way, where he is put out.
  EXPECT_LT(Distance(recorder_.Runner, Base(2)), 0.2 * Distance(Base(1), Base(2)));
  EXPECT_LT(Distance(recorder_.Ball, Base(1)), 900);
}

// A passed ball: the runner from first ends on second, shown once.
TEST_F(FieldingAnimationWindowTest, PassedBallTakesTheRunnerToSecond) {
  Pitch("W");
  Pitch("PB");
  ASSERT_NE(game::Game().Counts.RunnerOnBase[2], 0);
  EXPECT_LT(Distance(recorder_.Runner, Base(2)), 60);
}

// A double: the batter rounds first and ends toward or on second.
TEST_F(FieldingAnimationWindowTest, DoubleTakesTheBatterPastFirst) {
  Pitch("D", "8");
  EXPECT_LT(Distance(recorder_.Batter, Base(2)), Distance(Base(1), Base(2)));
  EXPECT_GT(ShownPlay().FielderPosition, 6) << "an outfielder ran the ball down";
}

// A bobble on a grounder without an error hops five to seven times.
TEST_F(FieldingAnimationWindowTest, BobbleHopsOverTheFielder) {
  Pitch("GB", "6");
  ShowLine([](game::PlayLineCues& cues, int line) { cues.PlayBobblePosition[line] = 6; });
  EXPECT_GE(recorder_.Hops, 5);
  EXPECT_LE(recorder_.Hops, 7);
}

// Code 222: the catcher walks out toward the mound and back to his place.
TEST_F(FieldingAnimationWindowTest, MoundVisitGoesOutAndBack) {
  Pitch("K");
  const Spot start = At(FielderMarker(2).Picture);
  ShowLine([](game::PlayLineCues& cues, int line) { cues.PlayMarkerCode[line] = 222; });
  ASSERT_FALSE(recorder_.CatcherTops.empty());
  double nearest = start.Top;
  for (const double top : recorder_.CatcherTops) nearest = std::min(nearest, top);
  const Spot pitcher = At(FielderMarker(1).Picture);
  EXPECT_LT(nearest, start.Top - (start.Top - pitcher.Top) / 2);
  EXPECT_NEAR(At(FielderMarker(2).Picture).Left, start.Left, 1);
  EXPECT_NEAR(At(FielderMarker(2).Picture).Top, start.Top, 1);
}

}  // namespace
}  // namespace zephra::gamescreen
