#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/windows/game_window_test.h"
#include "narration/play_display/fight_shake.h"
#include "platform/playback/waits.h"
#include "store/basics/random.h"
#include "support/windows/window_shot.h"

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

// Where a line's last frame left the ball, the fielders and the runners,
// and where the line sent the ball.
struct LineEnd {
  Spot Ball;
  Spot Target;
  Spot Fielder[10];
  Spot FielderFrame[10];
  // Where the batted ball's rules sent each fielder.
  Spot FielderRunEnd[10];
  Spot Runner[4];
};

// Counts the frames and the scenes' fixed waits, and keeps where the
// catcher stood at each frame and what each line's last frame showed.
class SceneRecorder : public platform::Waiter {
 public:
  void Sleep(double seconds) override {
    if (std::abs(seconds - 0.028) < 1e-9) {
      ++Frames;
      const AnimationState& a = Animation();
      LineEnd& end = LastFrameOfLine[a.AnimPlayLine];
      end.Ball = At("Ball");
      end.Target = {a.MoveTargetLeft, a.MoveTargetTop};
      for (int k = 1; k <= 3; ++k) end.Runner[k] = At(RunnerMarker(k).Picture);
      for (int p = 1; p <= 9; ++p) {
        end.Fielder[p] = At(FielderMarker(p).Picture);
        end.FielderFrame[p] = At(FielderMarker(p).Frame);
        end.FielderRunEnd[p] = {a.FielderMarkerLeft[p], a.FielderMarkerTop[p]};
      }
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
  std::map<int, LineEnd> LastFrameOfLine;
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
    // A seed with which the computer sends no runner in the tests' few
    // pitches, so the forced results are all that happen.
    store::SeedRandom(4);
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
    if (BBPLAYGAME::Instance() != nullptr) zephra::test::SaveWindowShots(*BBPLAYGAME::Instance());
  }


  SceneRecorder recorder_;
};

// The line of the shown play that carries a marker code in `first`..`last`
// (0 when none does).
int LineWithCode(int first, int last) {
  const game::PlayLineCues& cues = ShownPlay().Cues;
  for (int line = 1; line <= std::min(game::Game().Play.PlayLineCount, game::kPlayLineCapacity); ++line) {
    if (cues.PlayMarkerCode[line] >= first && cues.PlayMarkerCode[line] <= last) return line;
  }
  return 0;
}

// The 6-4-3: the runner from first is forced at second, the throw ends at
// first.
TEST_F(FieldingAnimationWindowTest, DoublePlayEndsWithTheThrowAtFirst) {
  Pitch("W");
  store::SeedRandom(8);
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
  // Every other fielder's run on the batted ball ends on its end point.
  const int battedBallLine = LineWithCode(2, 2);
  ASSERT_GT(battedBallLine, 0);
  const LineEnd& hit = recorder_.LastFrameOfLine.at(battedBallLine);
  for (int p = 1; p <= 9; ++p) {
    if (p == ShownPlay().FielderPosition) continue;
    EXPECT_LT(Distance(hit.Fielder[p], hit.FielderRunEnd[p]), 1) << "fielder " << p;
  }
}

// A bobble on a grounder without an error hops five to seven times.
TEST_F(FieldingAnimationWindowTest, BobbleHopsOverTheFielder) {
  Pitch("GB", "6");
  ShowLine([](game::PlayLineCues& cues, int line) { cues.PlayBobblePosition[line] = 6; });
  EXPECT_GE(recorder_.Hops, 5);
  EXPECT_LE(recorder_.Hops, 7);
}

// A double with the runner from first sent home (the seed gives the play at
// the plate): the throw in goes to the cut-off man, his relay to the
// catcher's place, and the runner is out at home.
TEST_F(FieldingAnimationWindowTest, ThrowHomeGoesThroughTheCutOffMan) {
  constexpr std::uint64_t kPlayAtThePlateSeed = 90;
  Pitch("W");
  store::SeedRandom(kPlayAtThePlateSeed);
  Pitch("D", "8");
  const int cutoffLine = LineWithCode(401, 409);
  const int homeLine = LineWithCode(104, 104);
  ASSERT_GT(cutoffLine, 0);
  ASSERT_GT(homeLine, cutoffLine);
  EXPECT_EQ(game::Game().Counts.Outs, 1);
  const int cutoff = ShownPlay().Cues.PlayMarkerCode[cutoffLine] % 10;
  // The throw in ends in the cut-off man's hands.
  const LineEnd& in = recorder_.LastFrameOfLine.at(cutoffLine);
  EXPECT_NEAR(in.Ball.Left, in.Target.Left, 1);
  EXPECT_NEAR(in.Ball.Top, in.Target.Top, 1);
  EXPECT_NEAR(in.Ball.Left, in.FielderFrame[cutoff].Left - 10, 1);
  EXPECT_NEAR(in.Ball.Top, in.FielderFrame[cutoff].Top - 10, 1);
  // His relay ends where the throw home was aimed; he stays where he took it.
  const LineEnd& relay = recorder_.LastFrameOfLine.at(homeLine);
  EXPECT_NEAR(relay.Ball.Left, relay.Target.Left, 1);
  EXPECT_NEAR(relay.Ball.Top, relay.Target.Top, 1);
  EXPECT_GT(Distance(relay.Ball, in.Ball), 1000);
  EXPECT_LT(Distance(relay.Fielder[cutoff], in.Fielder[cutoff]), 1);
  // The catcher kept to the plate while the ball was at the wall, so the
  // throw home ends there.
  EXPECT_LT(Distance(relay.Ball, Base(4)), 2 * Animation().DisplayValue);
}

// A rundown: the throw to the catcher ends where he is sent, and the
// fielder of the tag line runs the ball to the runner he tags, who is out.
TEST_F(FieldingAnimationWindowTest, RundownEndsWithTheTag) {
  constexpr std::uint64_t kRundownSeed = 1;
  Pitch("W");
  store::SeedRandom(kRundownSeed);
  Pitch("RUNDOWN-GB", "5");
  EXPECT_EQ(game::Game().Counts.Outs, 1);
  const game::PlayLineCues& cues = ShownPlay().Cues;
  const int throwLine = LineWithCode(91, 99);
  const int tagLine = LineWithCode(300, 399);
  ASSERT_GT(throwLine, 0);
  ASSERT_GT(tagLine, throwLine);
  const int receiver = cues.PlayMarkerCode[throwLine] - 90;
  const LineEnd& thrown = recorder_.LastFrameOfLine.at(throwLine);
  EXPECT_NEAR(thrown.Ball.Left, cues.PlayThrowLeft(throwLine, receiver), 1);
  EXPECT_NEAR(thrown.Ball.Top, cues.PlayThrowTop(throwLine, receiver), 1);
  const int tagger = (cues.PlayMarkerCode[tagLine] - 300) / 10;
  const int base = cues.PlayMarkerCode[tagLine] % 10;
  const LineEnd& tag = recorder_.LastFrameOfLine.at(tagLine);
  EXPECT_NEAR(tag.Ball.Left, tag.Target.Left, 1);
  EXPECT_NEAR(tag.Ball.Top, tag.Target.Top, 1);
  const double reach = GameScreen().Get(FielderMarker(tagger).Frame).Rect.Width / 2;
  EXPECT_LT(Distance(tag.Fielder[tagger], tag.Runner[base]), reach);
  EXPECT_LT(Distance(tag.Ball, tag.Runner[base]), reach);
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

// A player thrown out who never shook, the right fielder who joined the
// fight or the runner from first ejected for his slide, still walks off
// toward his side: the fielding home team's off the right edge, the
// batting visitors' off the left.
TEST_F(FieldingAnimationWindowTest, PlayersThrownOutWithoutAShakeWalkOff) {
  struct Case {
    bool rightFielder;
    std::string marker;
    double left;
  };
  Pitch("K");
  const double right = GameScreen().Get("ParkImage").Rect.Width + 500;
  const Case cases[] = {{true, FielderMarker(9).Picture, right}, {false, RunnerMarker(1).Picture, -500}};
  for (const Case& c : cases) {
    game::PlayValues& play = game::Game().Play;
    play.JoinedFight[9] = c.rightFielder;
    play.SlideEjection = !c.rightFielder;
    narration::FightShake();
    EXPECT_NEAR(At(c.marker).Left, c.left, 1) << c.marker;
  }
}

}  // namespace
}  // namespace zephra::gamescreen

