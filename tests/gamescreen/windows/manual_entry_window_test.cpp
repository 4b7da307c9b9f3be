/*
 * Enters plays by hand through the game window's panel and changes counts in the separate edits
 * window, then checks both the controls and the game state behind them. An entry has a fixed
 * course: the panel is switched on, a result is picked, then a fielder, and only then can the go
 * button play it. The fixture allows manual entry in the league rules before a window is drawn,
 * and its helpers find controls by name and click list items as a mouse would.
 */
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "gamescreen/windows/manual_entry_edits.h"
#include "narration/startup_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

// A demo league game of two people under way, with manual play entry
// allowed in the league's saved rules.
class ManualEntryWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    game::Game().GameUnderWay = true;
    store::Setup().PlaySpeed = 0;
    // Set in memory and then saved by SaveLeagueRules, so that reading the league's rules again
    // still finds manual entry allowed.
    store::League().LeagueRules.AllowManualEntry = 1;
    store::League().LeagueRules.ManualEntryResultsOnly = 0;
    store::SaveLeagueRules();
  }

  template <class T>
  static T* Control(QWidget& window, const QString& name) {
    // The child must match in type as well as in name; a mismatch is reported with the name and
    // gives a null pointer.
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  static void ClickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // The text must match one item exactly, so the click cannot land on a similar or repeated
    // entry.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Scrolling comes first because visualItemRect is in viewport coordinates: an item out of view
    // would put the click outside the visible area. The viewport, not the list itself, takes an
    // item view's mouse clicks.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
  }
};

// Follows the status label from one missing part to the next: "Play Result", then "Fielder
// Required" after GB, and with SS chosen the go button is enabled.
TEST_F(ManualEntryWindowTest, AGroundOutEnteredOnThePanelIsPlayed) {
  BBPLAYGAME& window = Drawn();
  auto* onOff = Control<QPushButton>(window, "ManualEntryOnOffCommand");
  ASSERT_TRUE(onOff->isVisible());
  onOff->click();
  EXPECT_EQ(onOff->text(), "ME: On");
  auto* panel = Control<QWidget>(window, "ManualEntryPicture");
  ASSERT_TRUE(panel->isVisible());
  auto* go = Control<QPushButton>(window, "ManualEntryGoCommand");
  auto* status = Control<QLabel>(window, "ManualEntryLabel(4)");
  EXPECT_FALSE(go->isEnabled());
  EXPECT_EQ(status->text(), "Play Result");

  ClickItem(Control<QListWidget>(window, "ManualEntryPlayResultList(1)"), "GB");
  EXPECT_EQ(status->text(), "Fielder Required");
  ClickItem(Control<QListWidget>(window, "ManualEntryFielderList"), "SS");
  EXPECT_TRUE(go->isEnabled());
  EXPECT_TRUE(go->styleSheet().contains("#00c000"));
  // Nobody picks these two values: the panel fills them in from GB and SS, with the batter out at
  // first and the ball hit to the shortstop.
  EXPECT_EQ(Control<QComboBox>(window, "MeFinalBaseList(0)")->currentText(), "O-1st");
  EXPECT_EQ(Control<QComboBox>(window, "MELocationList")->currentText(), "SS");

  // Copied before the click, since the counter itself changes with the play.
  const int outs = game::Game().Counts.Outs;
  go->click();
  EXPECT_EQ(game::Game().Counts.Outs, outs + 1);
  // The entered play is told in a fixed-pitch face.
  EXPECT_TRUE(QFontInfo(Control<QLabel>(window, "PBPLabel(1)")->font()).fixedPitch());
  // The panel is ready for the next entry.
  EXPECT_FALSE(go->isEnabled());
  EXPECT_EQ(status->text(), "Play Result");
}

// A play entered in full has no line the ball was hit on: no ball-in-play
// mark beside its summary, also at the third out's score line.
TEST_F(ManualEntryWindowTest, APlayEnteredInFullShowsNoBallInPlayMark) {
  BBPLAYGAME& window = Drawn();
  // Switched on once; the three entries after it rely on the panel staying open.
  Control<QPushButton>(window, "ManualEntryOnOffCommand")->click();
  const auto enter = [&](const QString& result, const QString& fielder) {
    ClickItem(Control<QListWidget>(window, "ManualEntryPlayResultList(1)"), result);
    ClickItem(Control<QListWidget>(window, "ManualEntryFielderList"), fielder);
    Control<QPushButton>(window, "ManualEntryGoCommand")->click();
  };
  // A reference, so the line count and marker codes read in the loop are those of the play just
  // entered.
  const game::CurrentPlay& play = game::Game().Play;
  // The pairs are spelled out because a list of bare inner braces gives the loop no element type
  // to deduce. Three outs in a row bring the third entry to the end of the half inning.
  for (const auto& [result, fielder] : {std::pair{"GB", "SS"}, std::pair{"FO", "CF"}, std::pair{"LO", "LF"}}) {
    SCOPED_TRACE(result);
    enter(result, fielder);
    EXPECT_FALSE(Control<QWidget>(window, "BallInPlayShape")->isVisible());
    for (int line = 1; line <= play.PlayLineCount; ++line) EXPECT_NE(play.Cues.PlayMarkerCode[line], 2) << line;
  }
}

TEST_F(ManualEntryWindowTest, TheEditsWindowRefusesCountsOutsideItsLimits) {
  Drawn();
  BBManualEntryEdits edits;
  auto* lineup = edits.findChild<QListWidget*>("LineupList");
  ASSERT_NE(lineup, nullptr);
  EXPECT_EQ(lineup->count(), 9);
  lineup->setCurrentRow(5);
  auto* count = edits.findChild<QLabel*>("StatsLabel(2)");
  EXPECT_EQ(count->text(), "0");
  // Zero is the lower limit: minus at 0 must leave 0, not -1.
  edits.findChild<QPushButton*>("MinusCommand(2)")->click();
  EXPECT_EQ(count->text(), "0");
  edits.findChild<QPushButton*>("PlusCommand(2)")->click();
  EXPECT_EQ(count->text(), "1");
  // The plus button writes through to the game at once, with the edits window still open, and to
  // the side at bat.
  EXPECT_EQ(game::Game().Counts.TeamErrors[game::Game().Counts.BattingSide], 1);
  EXPECT_TRUE(edits.findChild<QPushButton*>("TeamSwapCommand")->text().contains("/"));
}

}  // namespace
}  // namespace zephra::gamescreen
