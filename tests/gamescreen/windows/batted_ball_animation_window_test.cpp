#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/playback/waits.h"
#include "store/basics/random.h"

namespace zephra::gamescreen {
namespace {

struct Spot {
  double Left = 0;
  double Top = 0;
};

// What each frame of a shown play looked like: the ball, its shadow, the
// batter's and the runners' markers.
struct Frame {
  Spot Ball;
  Spot Shadow;
  bool ShadowShown = false;
  Spot Batter;
  Spot Runner[4];
  Spot Base[5];  // the bases the markers run between, as the frame had them
  bool ScoreboardHomeRun = false;
};

class FrameRecorder : public platform::Waiter {
 public:
  void Sleep(double seconds) override {
    if (std::abs(seconds - 0.028) > 1e-9) return;
    ScreenTable& t = GameScreen();
    Frame f;
    const auto at = [&](const std::string& name) {
      const TwipsRect r = t.Get(name).Rect;
      return Spot{r.Left, r.Top};
    };
    f.Ball = at("Ball");
    f.Shadow = at("BlackBall");
    f.ShadowShown = t.Get("BlackBall").Visible;
    f.Batter = at(Item("BatterLabelPicture", Drawing().BatterHand == 2 ? 2 : 1));
    for (int k = 1; k <= 3; ++k) f.Runner[k] = at(Item("RunnerLabelPicture", k));
    const game::MarkerSpotTable& spots = game::MarkerSpots();
    for (int k = 1; k <= 4; ++k) f.Base[k] = {static_cast<double>(spots.MarkerSpotLeft[k]), static_cast<double>(spots.MarkerSpotTop[k])};
    f.ScoreboardHomeRun = t.Get("ScoreboardHomeRunPicture").Visible;
    Frames.push_back(f);
  }
  void WaitWhile(const std::function<bool()>& busy, double) override {
    while (busy()) {
    }
  }
  std::vector<Frame> Frames;
};

double Distance(Spot a, Spot b) { return std::hypot(a.Left - b.Left, a.Top - b.Top); }

// A demo game on video at the default speed, the visitors batting by the
// computer's calls and the results forced.
class BattedBallAnimationWindowTest : public GameWindowTest {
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
    // A seed with which the computer sends no runner in the tests' few
    // pitches, so the forced results are all that happen.
    store::SeedRandom(4);
    Drawn();
    platform::InstallWaiter(&recorder_);
  }
  void TearDown() override {
    platform::InstallWaiter(nullptr);
    GameWindowTest::TearDown();
  }
  // One pitch with the result forced; the frames it showed.
  const std::vector<Frame>& Pitch(const char* result, const char* fielder = "") {
    game::GameState& g = game::Game();
    recorder_.Frames.clear();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    g.ForcedResult.FakeFielderText = std::string_view(fielder);
    engine::PlayNextPitch();
    g.ForcedResult = {};
    QApplication::processEvents();
    return recorder_.Frames;
  }
  // Some frame drew the ball above its shown shadow.
  static bool FliesWithShadow(const std::vector<Frame>& frames) {
    for (const Frame& f : frames) {
      if (f.ShadowShown && f.Ball.Top < f.Shadow.Top - 20) return true;
    }
    return false;
  }

  FrameRecorder recorder_;
};

// The bases the markers run between are those of the park the window
// shows, at the size it was opened at and after it takes another.
TEST_F(BattedBallAnimationWindowTest, TheBasesFollowTheParkAtEachSize) {
  BBPLAYGAME& window = *BBPLAYGAME::Instance();
  for (const QSize size : {window.size(), QSize(1000, 700)}) {
    window.resize(size);
    QApplication::processEvents();
    const TwipsRect park = GameScreen().Get("ParkImage").Rect;
    const game::MarkerSpotTable& spots = game::MarkerSpots();
    const auto at = [&](int base) {
      return Spot{static_cast<double>(spots.MarkerSpotLeft[base]), static_cast<double>(spots.MarkerSpotTop[base])};
    };
    // Second base stands in the park's middle third, first to its right,
    // third to its left, home below it.
    EXPECT_GT(at(2).Left, park.Left + park.Width / 3) << size.width();
    EXPECT_LT(at(2).Left, park.Left + 2 * park.Width / 3) << size.width();
    EXPECT_GT(at(2).Top, park.Top) << size.width();
    EXPECT_GT(at(1).Left, at(2).Left + park.Width / 20) << size.width();
    EXPECT_LT(at(3).Left, at(2).Left - park.Width / 20) << size.width();
    EXPECT_GT(at(4).Top, at(2).Top + park.Height / 10) << size.width();
    EXPECT_GT(at(1).Top, at(2).Top) << size.width();
  }
}

// The single's batter gets to first and then turns past it toward second.
TEST_F(BattedBallAnimationWindowTest, SingleFliesAndTheBatterTurnsPastFirst) {
  const std::vector<Frame>& frames = Pitch("S", "8");
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  bool reachedFirst = false;
  for (const Frame& f : frames) reachedFirst = reachedFirst || Distance(f.Batter, f.Base[1]) < 150;
  EXPECT_TRUE(reachedFirst);
  // The turn: past first toward second (a later throw-in line may take him
  // back to the bag).
  bool turned = false;
  for (const Frame& f : frames) {
    turned = turned || (f.Batter.Top < f.Base[1].Top - 50 && Distance(f.Batter, f.Base[2]) < Distance(f.Base[1], f.Base[2]));
  }
  EXPECT_TRUE(turned);
  EXPECT_TRUE(Animation().BatterReachedFirst);
}

// The next batter after a single grounds out: he too runs down the line to
// first, however the last batter got there.
TEST_F(BattedBallAnimationWindowTest, AfterASingleTheNextGrounderSendsTheBatterToFirst) {
  Pitch("S", "8");
  ASSERT_TRUE(Animation().BatterReachedFirst);
  const std::vector<Frame>& frames = Pitch("GB", "5");
  ASSERT_FALSE(frames.empty());
  double nearest = 1e9;
  for (const Frame& f : frames) nearest = std::min(nearest, Distance(f.Batter, f.Base[1]));
  EXPECT_LT(nearest, 150);
}

// Two walks, then a homer: every runner and the batter trot home.
TEST_F(BattedBallAnimationWindowTest, HomeRunFliesAndTheTrotBringsEveryRunnerHome) {
  Pitch("W");
  Pitch("W");
  ASSERT_EQ(game::Game().Counts.BaseSituation, game::BaseState::FirstSecond);
  const std::vector<Frame>& frames = Pitch("HR", "8");
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  const Frame& last = frames.back();
  for (int k = 1; k <= 2; ++k) EXPECT_LT(Distance(last.Runner[k], last.Base[4]), 600) << k;
  EXPECT_LT(Distance(last.Batter, last.Base[4]), 600);
  EXPECT_EQ(game::Game().Counts.BaseSituation, game::BaseState::Empty);
}

// The home team's homer reaches the scoreboard once its flight was shown,
// before the trot; the visitors' never does.
TEST_F(BattedBallAnimationWindowTest, TheHomeTeamsHomeRunReachesTheScoreboardAfterItsFlight) {
  store::Setup().GameDisplayOptionScoreboardHomeRun = 1;
  const std::vector<Frame>& visitors = Pitch("HR", "8");
  ASSERT_FALSE(visitors.empty());
  EXPECT_FALSE(visitors.back().ScoreboardHomeRun);
  for (int out = 1; out <= 3; ++out) Pitch("K");
  ASSERT_EQ(game::Game().Counts.BattingSide, 2);
  // Now the home side bats by the computer's calls.
  game::Game().SideManagerType[1] = game::ManagerType::Human;
  game::Game().SideManagerType[2] = game::ManagerType::Computer;
  const std::vector<Frame>& frames = Pitch("HR", "8");
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  EXPECT_FALSE(frames.front().ScoreboardHomeRun);
  EXPECT_TRUE(frames.back().ScoreboardHomeRun);
  EXPECT_EQ(GameScreen().Get("ScoreboardHomeRunLabel").Caption.substr(0, 8), "HOME RUN");
}

// A deep fly to center climbs high above its shadow and is caught.
TEST_F(BattedBallAnimationWindowTest, DeepFlyClimbsAboveItsShadow) {
  game::Game().ForcedResult.FakeFlyballGrounderText = std::string_view("L+");
  const std::vector<Frame>& frames = Pitch("FO", "8");
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  double highest = 0;
  for (const Frame& f : frames) highest = std::max(highest, f.Shadow.Top - f.Ball.Top);
  EXPECT_GT(highest, 500);
}

// A grounder to short with a runner on first: the ball hops along under its
// shadow, the forced runner runs toward second, and on a double play the
// batter ends 30 to 50 % of the way to first.
TEST_F(BattedBallAnimationWindowTest, GroundBallHopsAndForcesTheRunner) {
  Pitch("W");
  const std::vector<Frame>& frames = Pitch("GB", "6");
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  const Frame& first = frames.front();
  const Frame& last = frames.back();
  EXPECT_LT(Distance(last.Runner[1], last.Base[2]), Distance(first.Runner[1], first.Base[2]) - 200);
  if (!game::Game().Scoring.DoublePlayRecorded) return;
  const double share = Distance(last.Batter, last.Base[4]) / Distance(last.Base[1], last.Base[4]);
  EXPECT_GE(share, 0.25);
  EXPECT_LE(share, 0.55);
}

// The same grounder turned into a double play (the seed gives one): the
// runner is forced toward second and the batter ends 30 to 50 % of the way
// to first.
TEST_F(BattedBallAnimationWindowTest, GroundBallDoublePlayLeavesTheBatterPartWayToFirst) {
  constexpr std::uint64_t kDoublePlaySeed = 8;
  Pitch("W");
  store::SeedRandom(kDoublePlaySeed);
  const std::vector<Frame>& frames = Pitch("GB", "6");
  ASSERT_TRUE(game::Game().Scoring.DoublePlayRecorded);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(FliesWithShadow(frames));
  const Frame& first = frames.front();
  const Frame& last = frames.back();
  EXPECT_LT(Distance(last.Runner[1], last.Base[2]), Distance(first.Runner[1], first.Base[2]) - 200);
  // Where the batted-ball line leaves him; the throw to first's line then
  // takes him on through the bag.
  const game::PlayLineCues& cues = ShownPlay().Cues;
  int line = 1;
  while (line < game::kPlayLineCapacity && cues.PlayMarkerCode[line] != 2) ++line;
  const Spot end{static_cast<double>(cues.PlayBallLeft[line]), static_cast<double>(cues.PlayBallTop[line])};
  const double share = Distance(end, last.Base[4]) / Distance(last.Base[1], last.Base[4]);
  EXPECT_GE(share, 0.25);
  EXPECT_LE(share, 0.55);
}

}  // namespace
}  // namespace zephra::gamescreen
