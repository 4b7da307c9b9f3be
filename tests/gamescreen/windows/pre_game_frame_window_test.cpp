/*
 * Runs the game window through its pre-game introduction and through one narrated pitch, with
 * speech recorded instead of heard. Two tests set both starting lineups, call SetPlayBox and then
 * ApplyTable, and only then look at the widgets. The third turns on full play-by-play, forces a
 * result and compares the play's lines with the lines spoken. Narrator() and Setup() are shared by
 * the tests and the code they drive, so the fixture sets them before each test.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/pre_game_pictures.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "manager/lineups/starting_lineups.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/recording_speech.h"
#include "support/windows/window_shot.h"

namespace zephra::gamescreen {
namespace {

class PreGameFrameWindowTest : public GameWindowTest {
 protected:
  // The preferences come after the demo game, so these values win over any it sets. Full
  // play-by-play stays off because the first test counts exactly three spoken texts.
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
  // The slot is a player's index within the side, such as Fielders() returns, not a fielding
  // position.
  static std::string Name(int side, int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    return p.FirstName.Str() + " " + p.LastName.Str();
  }
  static std::string City(int side) { return store::Teams(store::Sides().SideTeam[side]).City.Str(); }
  // GoogleTest builds a new fixture for each test, so the recorder starts empty every time.
  test::RecordingSpeech speech_;
};

TEST_F(PreGameFrameWindowTest, TheFirstPitchShowsTheIntroductionUntilPlayBall) {
  BBPLAYGAME& window = Drawn();
  // SetStartingLineup takes no argument: the side it fills is the one CurrentSide names, so the
  // cursor must be moved before each call.
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    manager::SetStartingLineup();
  }
  engine::SetPlayBox();
  // ApplyTable brings the screen table's state to the widgets, so it has to follow SetPlayBox;
  // processEvents then lets Qt deliver pending events before anything is measured or read.
  window.ApplyTable();
  QApplication::processEvents();
  auto* text = window.findChild<QPlainTextEdit*>("PregameText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(text->toPlainText().startsWith("Welcome to ")) << text->toPlainText().toStdString();
  EXPECT_EQ(text->toPlainText().toStdString(), Narrator().PregameTextBuffer);
  // The visitors' pitcher takes the mound in the words of the phrase table.
  const std::string visitingPitcher = Name(1, game::Game().Counts.Fielders(1, 1));
  // Fielders(1, 1) gives the slot of side 1's pitcher, which Name turns into a full name. The
  // space in front and the ". " behind make the search match the whole sentence.
  EXPECT_NE(Narrator().PregameTextBuffer.find(" " + visitingPitcher + " takes the mound for " + City(1) + ". "),
            std::string::npos)
      << Narrator().PregameTextBuffer;
  // The narrator reads it once, in the background, then announces the
  // starting pitcher and the lead-off man.
  std::string all;
  for (const std::string& spoken : speech_.Spoken) all += spoken + "|";
  // An assertion rather than an expectation, because the three indexed reads below need the
  // entries to exist.
  ASSERT_EQ(speech_.Spoken.size(), 3U) << all;
  // The lengths are those of the expected openings: " Welcome to " has 12 characters with its
  // leading space, which the text box does not show.
  EXPECT_EQ(speech_.Spoken[0].substr(0, 12), " Welcome to ");
  EXPECT_EQ(speech_.Spoken[1].substr(0, 14), " pitching for ");
  EXPECT_EQ(speech_.Spoken[2].substr(0, 17), " leading off for ");
  // The number after "speak" tells the kinds of speech apart: all of it must be 1 here, while the
  // full play-by-play test counts "speak 2 ".
  for (const std::string& call : speech_.Calls) {
    if (call.starts_with("speak")) {
      EXPECT_EQ(call.substr(0, 7), "speak 1");
    }
  }
  zephra::test::SaveWindowShots(window);

  // Set by hand so that the final check proves the click cleared it; otherwise it might have been
  // false all along.
  Narrator().AnthemStarted = true;
  window.findChild<QPushButton*>("PregameCommand")->click();
  QApplication::processEvents();
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(Narrator().AnthemStarted);
}

// What a person sees of the frame: whole inside the window, each shown
// control inside it and clear of the others, the pitchers' labels holding
// their records and the text box the whole introduction.
void ExpectTheFrameLaidOut(BBPLAYGAME& window) {
  // The same checks run at two window sizes, and the trace names the size that failed. A failed
  // ASSERT leaves only this helper, not the test that called it.
  SCOPED_TRACE(std::to_string(window.width()) + "x" + std::to_string(window.height()));
  auto* frame = window.findChild<QFrame*>("PregameFrame");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isVisible());
  // The frame's corner is mapped to window coordinates because the central widget's geometry is
  // given in them too.
  const QRect inWindow(frame->mapTo(&window, QPoint(0, 0)), frame->size());
  EXPECT_TRUE(window.centralWidget()->geometry().contains(inWindow)) << "frame " << inWindow.x() << "," << inWindow.y()
                                                                       << " " << inWindow.width() << "x" << inWindow.height();
  // Integer division: a window 1024 wide asks for a frame of at least 341.
  EXPECT_GE(frame->width(), window.width() / 3);
  auto* text = window.findChild<QPlainTextEdit*>("PregameText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText().toStdString(), Narrator().PregameTextBuffer);
  EXPECT_GE(text->height(), 4 * text->fontMetrics().lineSpacing()) << "room for a few lines; the rest scrolls";
  for (int side = 1; side <= 2; ++side) {
    auto* label = window.findChild<QLabel*>(QString("PreGamePitcherLabel(%1)").arg(side));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // The caption breaks its lines with carriage returns, and the label is expected to hold
    // newlines in their place.
    EXPECT_EQ(label->text(), QString::fromStdString(PreGamePitcherCaption(side)).replace('\r', '\n'));
    EXPECT_TRUE(window.findChild<QWidget*>(QString("PreGamePitcherImage(%1)").arg(side))->isVisible());
  }
  // Each visible control is compared with those collected before it, so every pair is tested once:
  // six controls make 15 comparisons.
  std::vector<QWidget*> shown;
  for (const char* name : {"PregameText", "PregameCommand", "PreGamePitcherLabel(1)", "PreGamePitcherLabel(2)",
                           "PreGamePitcherImage(1)", "PreGamePitcherImage(2)", "TeamImage(3)", "TeamImage(4)",
                           "PlayBallWeatherImage"}) {
    QWidget* control = frame->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    if (!control->isVisible()) continue;
    // geometry() is relative to a control's parent, so this check and the overlap check rely on
    // the controls being direct children of the frame.
    EXPECT_TRUE(frame->rect().contains(control->geometry())) << name << " lies outside the frame";
    EXPECT_GT(control->width(), 0) << name;
    EXPECT_GT(control->height(), 0) << name;
    for (QWidget* other : shown) {
      EXPECT_FALSE(control->geometry().intersects(other->geometry()))
          << name << " overlaps " << other->objectName().toStdString();
    }
    shown.push_back(control);
  }
  // Hidden controls are skipped above, so without this minimum a frame showing almost nothing
  // would pass. Six of the nine names must be visible.
  EXPECT_GE(shown.size(), 6U);
}

TEST_F(PreGameFrameWindowTest, TheIntroductionFrameFitsTheWindowWithItsControlsApart) {
  BBPLAYGAME& window = Drawn();
  for (int side = 1; side <= 2; ++side) {
    store::Cursor().CurrentSide = side;
    manager::SetStartingLineup();
  }
  engine::SetPlayBox();
  window.ApplyTable();
  QApplication::processEvents();
  ExpectTheFrameLaidOut(window);
  test::SaveWindowShots(window);
  // The second size checks that the layout follows a resize; the events must be processed before
  // the new geometry is read.
  window.resize(1024, 768);
  QApplication::processEvents();
  ExpectTheFrameLaidOut(window);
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
  // Drops the calls recorded so far, leaving only the speech of this one pitch to be counted.
  speech_.Calls.clear();
  engine::PlayNextPitch();
  g.ForcedResult = {};
  int lines = 0;  // an empty line or ".." is not spoken
  // Play lines are numbered from 1 up to and including PlayLineCount. Lines reading "Strike", ""
  // and ".." would count as one.
  for (int line = 1; line <= g.Play.PlayLineCount; ++line) {
    const std::string_view text = game::TrimmedText(game::PlayLineText(line));
    if (!text.empty() && text != "..") ++lines;
  }
  // Without this, a pitch that produced no lines and no speech would pass as 0 equal to 0.
  ASSERT_GE(lines, 1);
  int spoken = 0;
  for (const std::string& call : speech_.Calls) {
    if (call.starts_with("speak 2 ")) ++spoken;
  }
  EXPECT_EQ(spoken, lines);
}

}  // namespace
}  // namespace zephra::gamescreen
