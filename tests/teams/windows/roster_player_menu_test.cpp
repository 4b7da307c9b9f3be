/*
 * Checks that the picked slot, the player menu's caption and the highlighted row agree after each
 * way of picking a player. The test runs inside the modal roster window: a callback is set up
 * first, OpenBBROSTER then blocks, and the callback clicks, presses a key and right-clicks before
 * leaving. The right click needs a timer as well, because its popup menu holds up the code that
 * opened it.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/edition.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// The roster's "Player" menu names the player its commands act on, however
// he was picked: pressed, moved to by the keyboard, or right-clicked.
namespace zephra::teams {
namespace {

class RosterPlayerMenuTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    store::Cursor().CurrentTeam = 1;
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Builds the expected caption from the record itself, first name, a space, last name, so no demo
  // player is named in the test.
  static std::string NameOf(int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    return p.FirstName.Str() + " " + p.LastName.Str();
  }
  // The menu's caption and the player its commands take.
  static void ExpectMenuNames(BBROSTER& roster, int slot) {
    EXPECT_EQ(RosterScreen().SelectedPlayerSlot, slot);
    EXPECT_EQ(roster.PlayerMenu()->title().toStdString(), NameOf(slot));
    EXPECT_EQ(roster.GridModel().SlotAt(roster.Grid()->currentIndex().row()), slot) << "the highlighted row";
  }
  // The point is in viewport coordinates, so it has to be used with clicks sent to the grid's
  // viewport.
  static QPoint CellCentre(BBROSTER& roster, int row) {
    return roster.Grid()->visualRect(roster.GridModel().index(row, 2)).center();
  }
};

TEST_F(RosterPlayerMenuTest, TheMenuNamesThePlayerItsCommandsTake) {
  // A failing ASSERT inside the callback returns from the callback only. This flag, set near its
  // end, tells the test whether the steps were all reached.
  bool walked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto& roster = *static_cast<BBROSTER*>(window);
    // Row positions are reliable only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roster));
    QWidget* cells = roster.Grid()->viewport();
    const int first = roster.GridModel().SlotAt(0);
    const int second = roster.GridModel().SlotAt(1);
    const int fourth = roster.GridModel().SlotAt(3);
    // Row 0 must hold a real player, and row 1 a different one, or the key press could pass
    // without moving the pick.
    ASSERT_GT(first, 0);
    ASSERT_NE(first, second);

    // Pressed, then one row down by the keyboard.
    QTest::mouseClick(cells, Qt::LeftButton, {}, CellCentre(roster, 0));
    ExpectMenuNames(roster, first);
    QTest::keyClick(roster.Grid(), Qt::Key_Down);
    ExpectMenuNames(roster, second);

    // A right click on another row: that row is highlighted while its
    // menu is up, and afterwards no player is picked.
    bool popped = false;
    // Has to be started before the right click: the press does not return until the menu closes,
    // so the checks and the closing must come from the timer while the menu is up.
    QTimer::singleShot(50, [&] {
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      popped = menu != nullptr;
      ExpectMenuNames(roster, fourth);
      if (menu != nullptr) menu->close();
    });
    QTest::mousePress(cells, Qt::RightButton, {}, CellCentre(roster, 3));
    EXPECT_TRUE(popped);
    EXPECT_EQ(RosterScreen().SelectedPlayerSlot, 0);
    EXPECT_FALSE(roster.Grid()->currentIndex().isValid()) << "no row highlighted";
    EXPECT_FALSE(roster.PlayerMenu()->menuAction()->isVisible()) << "no menu naming a player";
    walked = true;
    roster.findChild<QPushButton*>("Command1")->click();
    // Hides the window if the button left it open, so that its modal run ends and OpenBBROSTER
    // returns.
    if (roster.isVisible()) roster.hide();
  });
  OpenBBROSTER();
  EXPECT_TRUE(walked);
}

}  // namespace
}  // namespace zephra::teams
