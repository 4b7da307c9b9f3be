#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "game/parts/play_lines.h"
#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "manager/lineups/starting_lineups.h"
#include "store/cursors.h"
#include "store/setup/setup_state.h"
#include "support/recording_speech.h"

namespace zephra::gamescreen {
namespace {

class PreGameFrameWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    Narrator() = {};
    store::SetupRecord& prefs = store::Setup();
    prefs.NarratorOn = 1;
    prefs.NarratorPreGame = 1;
    prefs.NarratorFullPlayByPlay = 0;
    prefs.SoundEffectsOn = 0;
  }
  void TearDown() override {
    Narrator() = {};
    GameWindowTest::TearDown();
  }
  static void Shot(QWidget& window) {
    const char* folder = std::getenv("ZEPHRA_SHOT");
    if (folder == nullptr) return;
    const std::string name = std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    window.grab().save(QString::fromStdString(name + ".png"));
    window.resize(1024, 768);
    QApplication::processEvents();
    window.grab().save(QString::fromStdString(name + "_1024.png"));
  }
  test::RecordingSpeech speech_;
};

TEST_F(PreGameFrameWindowTest, TheFirstPitchShowsTheIntroductionUntilPlayBall) {
  BBPLAYGAME& window = Drawn();
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    manager::SetStartingLineup();
  }
  engine::SetPlayBox();
  window.ApplyTable();
  QApplication::processEvents();
  auto* text = window.findChild<QLabel*>("PregameText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(text->text().startsWith("Welcome to ")) << text->text().toStdString();
  EXPECT_EQ(text->text().toStdString(), Narrator().PregameTextBuffer);
  // The narrator reads it once, in the background, then announces the
  // starting pitcher and the lead-off man.
  std::string all;
  for (const std::string& spoken : speech_.Spoken) all += spoken + "|";
  ASSERT_EQ(speech_.Spoken.size(), 3U) << all;
  EXPECT_EQ(speech_.Spoken[0].substr(0, 12), " Welcome to ");
  EXPECT_EQ(speech_.Spoken[1].substr(0, 14), " pitching for ");
  EXPECT_EQ(speech_.Spoken[2].substr(0, 17), " leading off for ");
  for (const std::string& call : speech_.Calls) {
    if (call.starts_with("speak")) {
      EXPECT_EQ(call.substr(0, 7), "speak 1");
    }
  }
  Shot(window);

  Narrator().AnthemStarted = true;
  window.findChild<QPushButton*>("PregameCommand")->click();
  QApplication::processEvents();
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(Narrator().AnthemStarted);
}

// With "Full Play-By-Play" the narrator reads each shown line, dropping
// what is queued first.
TEST_F(PreGameFrameWindowTest, EveryShownLineIsSpokenWhenTheNarratorReadsThePlayByPlay) {
  Drawn();
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    manager::SetStartingLineup();
  }
  store::Setup().NarratorFullPlayByPlay = 1;
  game::GameState& g = game::Game();
  g.ForcedResult.Visible = true;
  g.ForcedResult.FakeText = std::string_view("STRIKE");
  speech_.Calls.clear();
  engine::PlayNextPitch();
  g.ForcedResult = {};
  int lines = 0;  // an empty line or ".." is not spoken
  for (int line = 1; line <= g.Play.PlayLineCount; ++line) {
    const std::string_view text = game::TrimmedText(game::PlayLineText(line));
    if (!text.empty() && text != "..") ++lines;
  }
  ASSERT_GE(lines, 1);
  int spoken = 0;
  for (const std::string& call : speech_.Calls) {
    if (call.starts_with("speak 2 ")) ++spoken;
  }
  EXPECT_EQ(spoken, lines);
}

}  // namespace
}  // namespace zephra::gamescreen
