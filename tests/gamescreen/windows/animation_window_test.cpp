#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/playback/waits.h"
#include "store/basics/random.h"

namespace zephra::gamescreen {
namespace {

// Counts the frame waits of 28 ms and keeps the ball's places at them.
class FrameWaiter : public platform::Waiter {
 public:
  void Sleep(double seconds) override {
    if (std::abs(seconds - 0.028) < 1e-9) {
      ++Frames;
      BallLefts.push_back(GameScreen().Get("Ball").Rect.Left);
      if (OnFrame) OnFrame();
    }
    SecondsAsked += seconds;
  }
  void WaitWhile(const std::function<bool()>& busy, double) override {
    while (busy()) {
    }
  }
  std::function<void()> OnFrame;
  int Frames = 0;
  double SecondsAsked = 0;
  std::vector<double> BallLefts;
};

// Two people's demo game on video at the default speed, without effect
// sounds, the pitches forced.
class AnimationWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    store::SetupRecord& prefs = store::Setup();
    prefs.DisplayVideoChalkboard = 1;
    prefs.ChalkBoardScale = 100;
    prefs.SoundEffectsOn = 0;
    prefs.Volume0 = 0;
    prefs.ChalkboardSize = 0;
    prefs.PlaySpeed = 0;
  }
  void TearDown() override {
    platform::InstallWaiter(nullptr);
    GameWindowTest::TearDown();
  }
  void Pitch(const char* result) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    engine::PlayNextPitch();
    g.ForcedResult = {};
    QApplication::processEvents();
  }
  static QPushButton* VideoButton(BBPLAYGAME& window) { return window.findChild<QPushButton*>("VideoReplayCommand"); }
};

TEST_F(AnimationWindowTest, PitchMovesTheBallToTheCatcherAndVReplaysIt) {
  BBPLAYGAME& window = Drawn();
  ScreenServiceTable().SetPlayBox();
  window.ApplyTable();
  ASSERT_NE(VideoButton(window), nullptr);
  EXPECT_FALSE(VideoButton(window)->isEnabled());
  PlayVideoReplay();
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Video Replay Not Available!");

  FrameWaiter waiter;
  platform::InstallWaiter(&waiter);
  Pitch("K");
  EXPECT_GE(waiter.Frames, 5);
  // The strikeout's last frame has the ball in the catcher's mitt (the
  // redraw after the play may shift his label a little).
  const TwipsRect catcher = GameScreen().Get("DlabPicture(2)").Rect;
  const double scale = GameScreen().Get("ParkImage").Rect.Width / 20533;
  EXPECT_NEAR(waiter.BallLefts.back(), catcher.Left + catcher.Width / 2 - 90 * scale, 50);
  const int frames = Replay().ReplayFrameCount;
  EXPECT_GE(frames, 6);  // the markers' layout and the pitch's steps

  ScreenServiceTable().SetPlayBox();
  window.ApplyTable();
  ASSERT_TRUE(VideoButton(window)->isEnabled());
  FrameWaiter replay;
  platform::InstallWaiter(&replay);
  VideoButton(window)->click();
  QApplication::processEvents();
  // Each replayed frame is shown for a frame's wait: the first (the ball
  // at the pitcher) and then the pitch's own.
  ASSERT_EQ(replay.Frames, frames - 1);
  EXPECT_EQ(std::vector<double>(replay.BallLefts.begin() + 1, replay.BallLefts.end()),
            std::vector<double>(waiter.BallLefts.begin(), waiter.BallLefts.begin() + frames - 2));
  EXPECT_FALSE(Replay().ReplayPlaying);
}

// A small icon's text wider than its icon at the icon font takes the frame's
// width round it and a smaller font, centred on the icon, instead of being cut.
TEST_F(AnimationWindowTest, SmallIconTextsAreShownWhole) {
  store::SetupRecord& prefs = store::Setup();
  prefs.ChalkBoardIconPosition = prefs.ChalkBoardIconInitials = prefs.ChalkBoardIconRating = 1;
  prefs.ChalkBoardIconUniformNumber = 1;
  BBPLAYGAME& window = Drawn();
  int wider = 0;
  int checked = 0;
  FrameWaiter waiter;
  // The icons stand while the pitch is shown.
  waiter.OnFrame = [&] {
    if (checked > 0) return;
    window.ApplyTable();
    for (int position = 1; position <= 9; ++position) {
      const std::string name = Item("Dlab2", position);
      auto* label = window.findChild<QLabel*>(QString::fromStdString(name));
      ASSERT_NE(label, nullptr) << name;
      const TwipsRect box = GameScreen().Get(name).Rect;
      EXPECT_NEAR(label->x() + label->width() / 2.0, (box.Left + box.Width / 2) / platform::kTwipsPerPixel, 1.5)
          << name;
      EXPECT_LE(label->width(), GameScreen().Get(Item("DlabShape", position)).Rect.Width / platform::kTwipsPerPixel);
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
      QFont iconFont = label->font();
      iconFont.setPointSizeF(GameScreen().Get(name).FontSize);
      if (QFontMetrics(iconFont).horizontalAdvance(label->text()) > label->width()) ++wider;
      ++checked;
    }
    // Each shown icon's text lies above its frame.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      const std::string name = label->objectName().toStdString();
      if (!label->isVisible() || !(name.starts_with("Dlab2(") || name.starts_with("BatterLabel2("))) continue;
      EXPECT_EQ(label->parentWidget()->childAt(label->geometry().center()), label) << name;
      ++checked;
    }
  };
  platform::InstallWaiter(&waiter);
  Pitch("BALL");
  EXPECT_EQ(checked, 19);  // nine texts, nine fielder icons and the batter's
  EXPECT_GT(wider, 0);  // four-part texts do not fit a 469-twip icon
}

// Pitches animated on the window leave the game, and the game's draws, as
// pitches shown without video do.
TEST_F(AnimationWindowTest, AnimatedPitchesLeaveTheGameAsUnanimatedOnes) {
  const auto play = [this](bool video) {
    ResetScreenState();
    GameScreen().Clear();
    // Seeded before the teams load: loading them and making the lineups draw.
    store::SeedRandom(11);
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Human);
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = prefs.GameScreenEditionSeen = 2026;
    prefs.DisplayVideoChalkboard = video ? 1 : 0;
    prefs.PlaySpeed = 0;
    Screen().PregameSetupDone = true;
    Drawn();
    for (const char* result : {"BALL", "K", "WP", "S"}) Pitch(result);
    std::vector<int> facts = {game::Game().Counts.Balls, game::Game().Counts.Strikes, game::Game().Counts.Outs,
                              game::Game().Play.PlayLineCount, store::RandomInt(30000)};
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      facts.push_back(game::Game().Play.Cues.PlayMarkerCode[line]);
    }
    delete BBPLAYGAME::Instance();
    return facts;
  };
  const std::vector<int> unanimated = play(false);
  const std::vector<int> animated = play(true);
  EXPECT_GT(Replay().ReplayFrameCount, 0);
  EXPECT_EQ(animated, unanimated);
}

}  // namespace
}  // namespace zephra::gamescreen
