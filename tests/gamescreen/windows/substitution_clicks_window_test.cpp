/*
 * Plays a demo game to a known half inning, then clicks the home side's lineup panel with the
 * mouse and checks the result both in the game state and on screen. The substitution tests show
 * the window through Drawn, click a footer label to choose what the home rows list, and read
 * LineupPanels().LabelSlot to learn which player slot a row stands for. Answers to questions are
 * queued, and modal windows get a callback, before the click that raises them. The last two tests
 * cover menus popped up by the right button.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box_contents.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
// Index of the home side in per-side tables such as BattingSpot and PitchersUsedCount, not to be
// mixed up with 41, the club's team number.
constexpr int kHomeSide = 2;
// The home rows of TeamLineup start at 11, so batting spot n stands on row 11 + n - 1 and the
// pitcher's line on row 11 + 9 = 20.
constexpr int kFirstHomeRow = 11;

// A demo game between two human sides in the game window; the person
// manages the home side's changes by clicking its lineup panel.
class SubstitutionClicksWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    // Named directly, so a SetUp that GameWindowTest has of its own is not run; this fixture lays
    // out its own game below.
    DataTreeTest::SetUp();
    ResetScreenState();
    ResetDrawingState();
    ResetSubstitutions();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.PlaySpeed = 0;
    Screen().PregameSetupDone = true;
  }

  // Plays one pitch per entry with its result fixed beforehand: {"K", "K", "K"} plays three
  // pitches and retires the side. The forced result is not cleared here afterwards.
  static void Force(std::initializer_list<const char*> results) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (const char* result : results) {
      g.ForcedResult.FakeText = std::string_view(result);
      engine::PlayNextPitch();
    }
  }

  // The window drawn, its play box offering the calls of `calling`.
  static BBPLAYGAME& Drawn(game::CallingSide calling) {
    BBPLAYGAME& window = Shown();
    // The calling side is set before FillPlayBox, which takes no argument and works from the game
    // state; the refresh comes last so that the screen shows both.
    game::Game().Step.Calling = calling;
    engine::FillPlayBox();
    window.RefreshGameScreen();
    return window;
  }

  // A missing label is recorded as a failure but still returned as null, because EXPECT does not
  // leave the function; Click therefore tests the pointer again.
  static QLabel* Label(QWidget& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label;
  }

  static void Click(QWidget& window, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    QLabel* label = Label(window, name);
    ASSERT_NE(label, nullptr);
    // The event loop is run after the click so that work the click has only posted is done before
    // the caller checks anything.
    QTest::mouseClick(label, button);
    QApplication::processEvents();
  }

  static QString Row(QWidget& window, int row) { return Label(window, platform::ControlName("TeamLineup", row))->text(); }

  // Builds a name as the questions spell it, first and last name with one space between. The slot
  // is the number LabelSlot holds for a row.
  static QString Name(int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(kHomeSide, slot);
    return QString::fromStdString(p.FirstName.Str() + " " + p.LastName.Str());
  }
};

TEST_F(SubstitutionClicksWindowTest, ARightClickOnABenchRowSendsInThePinchHitter) {
  // Three strikeouts end the visitors' half, which brings the home side to bat; the assertion
  // below confirms it.
  Force({"K", "K", "K"});
  ASSERT_EQ(game::Game().Counts.BattingSide, kHomeSide);
  BBPLAYGAME& window = Drawn(game::CallingSide::Offense);
  ASSERT_EQ(window.findChild<QWidget*>("Command2(1)")->property("text").toString(), "&1 Hit");
  Click(window, "BenchFooter(2)");
  // Read after the footer click, since the slot behind a row changes with the list the panel
  // shows.
  const int hitter = LineupPanels().LabelSlot[kFirstHomeRow];
  ASSERT_GT(hitter, 0);
  const int spot = game::Game().Counts.BattingSpot[kHomeSide];
  // Queued before the click, because the question is asked and answered while the click is being
  // handled.
  dialogs_.yesNoAnswers = {true};

  Click(window, platform::ControlName("TeamLineup", kFirstHomeRow), Qt::RightButton);

  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown[0].text, "Enter " + Name(hitter).toStdString() + " to pinch hit?");
  EXPECT_EQ(game::Game().Counts.BattingOrder(kHomeSide, spot), hitter);
  // He has left the bench for the batting order, and stands at the plate.
  EXPECT_NE(LineupPanels().LabelSlot[kFirstHomeRow], hitter);
  Click(window, "LineupFooter(2)");
  const QString last = QString::fromStdString(store::Sides().SidePlayers(kHomeSide, hitter).LastName.Str());
  // Spot 4, for example, is row 11 + 4 - 1 = 14. Only the first nine letters of the last name are
  // compared, so a row that cuts a longer name after them still matches.
  EXPECT_TRUE(Row(window, kFirstHomeRow + spot - 1).contains(last.left(9))) << Row(window, kFirstHomeRow + spot - 1).toStdString();
  EXPECT_TRUE(Label(window, "BatterLabel2011")->text().contains(Name(hitter)))
      << Label(window, "BatterLabel2011")->text().toStdString();
}

TEST_F(SubstitutionClicksWindowTest, ARightClickOnABullpenRowBringsInTheReliever) {
  // One strikeout leaves the visitors batting, so the home side is still in the field.
  Force({"K"});
  ASSERT_EQ(game::Game().Counts.FieldingSide, kHomeSide);
  BBPLAYGAME& window = Drawn(game::CallingSide::Defense);
  Click(window, "BullpenFooter(2)");
  const int reliever = LineupPanels().LabelSlot[kFirstHomeRow];
  ASSERT_GT(reliever, 0);
  // These answers are for yes/no boxes; the pitching question is a window of its own, answered by
  // the callback below.
  dialogs_.yesNoAnswers = {true, true};
  QString question;
  // If this window never opens, the question stays empty and the text check after the click fails.
  platform::ActOnNextModal([&](QWidget* relief) {
    EXPECT_EQ(relief->objectName(), "BBReliefPitcherQuestion");
    question = relief->findChild<QLabel*>("Label1")->text();
    relief->findChild<QPushButton*>("OkCommand")->click();
  });

  Click(window, platform::ControlName("TeamLineup", kFirstHomeRow), Qt::RightButton);

  EXPECT_EQ(question, "Enter " + Name(reliever) + " to pitch?");
  EXPECT_EQ(game::Game().Counts.Fielders(kHomeSide, 1), reliever);
  // The starter and the reliever.
  EXPECT_EQ(game::Game().PitchersUsedCount[kHomeSide], 2);
  Click(window, "LineupFooter(2)");
  const QString last = QString::fromStdString(store::Sides().SidePlayers(kHomeSide, reliever).LastName.Str());
  EXPECT_TRUE(Row(window, kFirstHomeRow + 9).startsWith(" P ")) << Row(window, kFirstHomeRow + 9).toStdString();
  EXPECT_TRUE(Row(window, kFirstHomeRow + 9).contains(last.left(9))) << Row(window, kFirstHomeRow + 9).toStdString();
}

// The right button on a batting-order row pops up the "Lineup Display"
// menu, whose items choose the panel's stats.
TEST_F(SubstitutionClicksWindowTest, ARightClickOnABattingOrderRowPopsUpTheLineupDisplayMenu) {
  BBPLAYGAME& window = Drawn(game::CallingSide::Defense);
  Click(window, "LineupFooter(2)");
  QMenu* lineups = window.findChild<QAction*>("MainDisplayLineupMenu")->menu();
  ASSERT_NE(lineups, nullptr);
  // Checked beforehand, so that a visible menu after the click can only be the click's doing.
  ASSERT_FALSE(lineups->isVisible());
  Click(window, platform::ControlName("TeamLineup", kFirstHomeRow), Qt::RightButton);
  EXPECT_TRUE(lineups->isVisible());
  EXPECT_EQ(lineups->actions().first()->objectName(), "LineupMenu(1)");
  lineups->hide();
  // No question came up, so a right click on this list does not start a substitution as it does on
  // the bench and bullpen lists.
  EXPECT_TRUE(dialogs_.shown.empty());
}

// The right button on a player's picture pops up the "Player Photos" menu;
// on a fielder's picture only while fielder labels show photos.
TEST_F(SubstitutionClicksWindowTest, ARightClickOnAPlayersPicturePopsUpThePhotosMenu) {
  BBPLAYGAME& window = Drawn(game::CallingSide::Defense);
  QMenu* photos = window.findChild<QAction*>("MainPlayerPhotosMenu")->menu();
  ASSERT_NE(photos, nullptr);
  struct Case {
    const char* picture;
    int labelsWithPhoto;
    bool menu;
  };
  // The first four pictures are tried with the photo setting at 0 and still expect the menu; only
  // the fielder's picture is tried both ways.
  for (const Case& k : {Case{"BatterImage(1)", 0, true}, Case{"BaseRunnerImage(2)", 0, true},
                        Case{"ExtraBatterImage", 0, true}, Case{"ExtraPitcherImage", 0, true},
                        Case{"FielderImage(3)", 1, true}, Case{"FielderImage(3)", 0, false}}) {
    SCOPED_TRACE(k.picture);
    store::Setup().PlayerPhotoLabelsWithPhoto = static_cast<std::uint8_t>(k.labelsWithPhoto);
    auto* picture = window.findChild<QWidget*>(k.picture);
    ASSERT_NE(picture, nullptr);
    QTest::mouseClick(picture, Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(photos->isVisible(), k.menu);
    // Hidden after each case, or the menu opened by FielderImage(3) with setting 1 could still be
    // up when the last case expects none.
    photos->hide();
  }
}

}  // namespace
}  // namespace zephra::gamescreen
