/*
 * Plays a demo league game up to its first pitch and checks the second screen that goes with the
 * game window: its lineup, bench and bullpen grids, its report tabs and its photos. The tests call
 * Started() first, which gets through the settings window and the roster, and then TurnedOn(),
 * which triggers the menu entry and refreshes. After that they find controls by object name and
 * click them. What the clicks did is read back from the shared game, setup and screen records, so
 * the display and the state behind it are checked together.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/roster_lineups.h"
#include "gamescreen/windows/second_monitor_window.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

// Team numbers as store::Teams() takes them. Side numbers are a separate count: 1 for the
// visitors, 2 for the home side.
constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo league game between two people, with the second screen turned on
// from the game window's menu.
class SecondMonitorWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    SetUpDemoGameForWindow(drive_, kVisitors, kHome);
    game::GameState& g = game::Game();
    g.GameUnderWay = false;
    g.GameOver = false;
    store::SetupRecord& prefs = store::Setup();
    // Starts from the option switched off, so that the 1 the first test reads back can come from
    // the menu entry.
    prefs.GameDisplayOptionDualMonitorDisplay = 0;
  }
  void TearDown() override {
    // The window is deleted before the base fixture takes its own state down. Deleting null does
    // nothing, so a test that stopped before a window existed gets through here too.
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The game started by two people, its first pitch due.
  BBPLAYGAME& Started() {
    // This has to be set before ShowGameScreen(), which runs the modal windows before it returns.
    // The roster's own action is queued from inside this one, for the modal that follows.
    platform::ActOnNextModal([this](QWidget* window) {
      for (int side = 1; side <= 2; ++side) {
        window->findChild<QRadioButton*>(QString("HUMANOption(%1)").arg(side))->setChecked(true);
      }
      window->findChild<QPushButton*>("Command1")->click();
      // Side 1 is done twice: its first lineup is made before side 2 has a starter, the second one
      // after.
      SetLineupsOnRoster(dialogs_, {1, 2, 1});
    });
    ShowGameScreen();
    BBPLAYGAME* window = BBPLAYGAME::Instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Activate();
    window->findChild<QPushButton*>("PregameCommand")->click();
    QApplication::processEvents();
    game::Game().GameUnderWay = true;
    return *window;
  }

  // The menu entry turns the second screen on; the game window's refresh shows it.
  static BBDualMonitor* TurnedOn(BBPLAYGAME& window) {
    // The entry is found by its visible text, so a changed caption leaves the option at 0 and the
    // second screen off.
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->text() == "Dual Monitor Display") action->trigger();
    }
    window.RefreshGameScreen();
    QApplication::processEvents();
    return BBDualMonitor::Instance();
  }
};

TEST_F(SecondMonitorWindowTest, TheMenuShowsTheSecondScreenWithBothSides) {
  BBPLAYGAME& window = Started();
  BBDualMonitor* dual = TurnedOn(window);
  ASSERT_NE(dual, nullptr);
  EXPECT_EQ(store::Setup().GameDisplayOptionDualMonitorDisplay, 1);
  EXPECT_TRUE(dual->isVisible());
  EXPECT_EQ(dual->windowTitle(), "Zephra Baseball Screen 2");
  EXPECT_TRUE(Screen().DualMonitorShown);
  // The size of the title bar and borders is known once the window system has shown the window, so
  // this wait comes before frameGeometry() is read.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dual));
  // Its title bar and borders stand on the screen too.
  const QRect frame = dual->frameGeometry();
  EXPECT_TRUE(dual->screen()->availableGeometry().contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  auto* lineup = dual->findChild<QTableWidget*>("LineupGrid(1)");
  ASSERT_NE(lineup, nullptr);
  EXPECT_EQ(lineup->rowCount(), 11);
  // A lineup row's number is the batting spot, so the mark in row 1 points at the leadoff man, who
  // is due up.
  EXPECT_EQ(lineup->item(1, 0)->text(), ">");
  EXPECT_GT(dual->findChild<QTableWidget*>("LineupBenchGrid(1)")->rowCount(), 1);
  EXPECT_GT(dual->findChild<QTableWidget*>("LineupBullpenGrid(2)")->rowCount(), 1);

  window.HideGameWindow();
  EXPECT_FALSE(dual->isVisible());
  EXPECT_FALSE(Screen().DualMonitorShown);
}

TEST_F(SecondMonitorWindowTest, ARightClickOnTheBenchPinchHitsInBothWindows) {
  BBPLAYGAME& window = Started();
  BBDualMonitor* dual = TurnedOn(window);
  ASSERT_NE(dual, nullptr);
  auto* bench = dual->findChild<QTableWidget*>("LineupBenchGrid(1)");
  ASSERT_GT(bench->rowCount(), 1);
  // The name follows a three-character lead in the cell, which mid(3) drops. Column 1 holds the
  // player's slot, the number the batting order stores.
  const QString name = bench->item(1, 2)->text().mid(3);
  const int slot = bench->item(1, 1)->text().toInt();
  const int spot = game::Game().Counts.BattingSpot[1];
  // Answers for the two right clicks in turn: the first is refused, the second accepted. The left
  // click must ask nothing, or it would use up the No.
  dialogs_.yesNoAnswers = {false, true};

  // A left click only selects; a right click answered No changes nothing.
  QTest::mouseClick(bench->viewport(), Qt::LeftButton, {}, bench->visualItemRect(bench->item(1, 2)).center());
  EXPECT_TRUE(dialogs_.shown.empty());
  QTest::mouseClick(bench->viewport(), Qt::RightButton, {}, bench->visualItemRect(bench->item(1, 2)).center());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(game::Game().Counts.BattingOrder(1, spot), slot);

  // The grid is looked up again, so the second click does not rely on the old pointer having
  // outlived the first one's handling.
  bench = dual->findChild<QTableWidget*>("LineupBenchGrid(1)");
  QTest::mouseClick(bench->viewport(), Qt::RightButton, {}, bench->visualItemRect(bench->item(1, 2)).center());
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(game::Game().Counts.BattingOrder(1, spot), slot);
  auto* lineup = dual->findChild<QTableWidget*>("LineupGrid(1)");
  EXPECT_TRUE(lineup->item(spot, 2)->text().startsWith(name)) << lineup->item(spot, 2)->text().toStdString();
  const std::string shortName(store::Sides().SidePlayers(1, slot).ShortName.Raw());
  bool inGameWindow = false;
  // The pattern is anchored and its bracket escaped, so it matches names such as "TeamLineup(3)".
  // The text is read as a property because the controls are fetched as plain widgets; one without
  // that property gives an empty string.
  for (QWidget* label : window.findChildren<QWidget*>(QRegularExpression("^TeamLineup\\("))) {
    const QString text = label->property("text").toString();
    if (text.contains(name)) inGameWindow = true;
  }
  EXPECT_TRUE(inGameWindow) << shortName;
}

TEST_F(SecondMonitorWindowTest, TheReportTabsCoverThePageAndKeepTheGameInProgress) {
  BBPLAYGAME& window = Started();
  BBDualMonitor* dual = TurnedOn(window);
  ASSERT_NE(dual, nullptr);
  auto* tabs = dual->findChild<QTabBar*>("DualTab");
  auto* report = dual->findChild<QTableWidget*>("DisplayGrid");
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->tabText(5), " Pitching Leaders");
  EXPECT_FALSE(report->isVisible());

  tabs->setCurrentIndex(1);
  EXPECT_TRUE(report->isVisible());
  ASSERT_GT(report->rowCount(), 5);
  // Trimmed because the stored city may carry padding blanks, which the report's cell need not
  // repeat.
  const QString city = QString::fromLatin1(store::Teams(kVisitors).City.Str()).trimmed();
  bool named = false;
  for (int row = 0; row < report->rowCount(); ++row) {
    if (report->item(row, 0)->text().contains(city)) named = true;
  }
  EXPECT_TRUE(named) << city.toStdString();

  // Building a report must leave GameInProgress set, both when the tab is chosen and when the game
  // window refreshes with the report still up.
  tabs->setCurrentIndex(3);
  EXPECT_TRUE(game::Game().GameInProgress);
  window.RefreshGameScreen();
  EXPECT_TRUE(game::Game().GameInProgress);
  EXPECT_GT(report->rowCount(), 3);

  tabs->setCurrentIndex(0);
  EXPECT_FALSE(report->isVisible());
}

TEST_F(SecondMonitorWindowTest, EachSidesPhotoStandsWhereItsBadgeIs) {
  BBPLAYGAME& window = Started();
  BBDualMonitor* dual = TurnedOn(window);
  ASSERT_NE(dual, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dual));
  for (int side = 1; side <= 2; ++side) {
    const QString index = "(" + QString::number(side) + ")";
    // geometry() is measured from the parent's corner, so the two rectangles can be compared as
    // long as photo and badge share a parent.
    const QRect photo = dual->findChild<QLabel*>("PlayerImage" + index)->geometry();
    const QRect badge = dual->findChild<QLabel*>("TeamCircle" + index)->geometry();
    EXPECT_TRUE(photo.contains(badge)) << side << ": photo " << photo.x() << "," << photo.y() << " " << photo.width()
                                       << "x" << photo.height() << ", badge " << badge.x() << "," << badge.y();
  }
}

}  // namespace
}  // namespace zephra::gamescreen
