/*
 * Opens the real roster window on the demo league and works it from inside its modal run. Each
 * test first hands a callback to ActOnNextModal and then calls OpenBBROSTER; the callback does the
 * clicking and must leave or close the window so that the opening call can return. One test makes
 * settings, loads the team again and reopens the window to find them; the other checks which
 * players the grid lists as boxes and options change.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "game/state.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Records a non-fatal failure and returns null when no child has that name, so callers that can go
// on without the widget test for null themselves.
template <class W>
W* Find(QWidget* window, const char* name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

QString Cell(QWidget* window, const char* grid, int row, int column) {
  QTableWidgetItem* item = Find<QTableWidget>(window, grid)->item(row, column);
  return item == nullptr ? QString() : item->text();
}

// Brings the grid's page forward in every tab strip holding it, then clicks the cell.
void Press(QWidget* window, const char* grid, int row, int column) {
  // Tab strips can be nested, and a page's direct parent is a container inside the strip and not
  // the strip itself. The walk therefore goes up to the top, skips what is not a QTabWidget, and
  // in each strip selects the page that contains the grid.
  auto* table = Find<QTableWidget>(window, grid);
  for (QWidget* up = table->parentWidget(); up != nullptr; up = up->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(up);
    if (tabs == nullptr) continue;
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(table)) tabs->setCurrentIndex(i);
    }
  }
  // Lets the page change and its layout take effect before the cell's position is read.
  QApplication::processEvents();
  const QModelIndex cell = table->model()->index(row, column);
  table->scrollTo(cell);
  // A click outside the viewport would miss the cell, so this is checked first. A failing ASSERT
  // returns from this helper only; the calling test goes on.
  ASSERT_TRUE(table->viewport()->rect().contains(table->visualRect(cell).center())) << grid << " cell hidden";
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
}

// Picks the first listed player of the side whose record passes `wanted`
// with a click into the roster grid.
template <class Wanted>
int PickInGrid(BBROSTER* roster, Wanted wanted) {
  // Rows whose slot is below 1 stand for no player and are skipped. Making a row current is what
  // picks its player, which the check on SelectedPlayerSlot confirms. When nobody fits, a failure
  // is recorded and 0 returned, a value the caller can tell from a real slot.
  auto* grid = Find<QTableView>(roster, "RosterGrid");
  for (int row = 0; row < grid->model()->rowCount(); ++row) {
    const int slot = roster->GridModel().SlotAt(row);
    if (slot < 1 || !wanted(store::Sides().SidePlayers(1, slot))) continue;
    grid->setCurrentIndex(grid->model()->index(row, 2));
    EXPECT_EQ(RosterScreen().SelectedPlayerSlot, slot);
    return slot;
  }
  ADD_FAILURE() << "no such player listed";
  return 0;
}

class RosterManagerWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    // The window opens on this team, and the tests read its players back as side 1.
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    // The window object can outlive OpenBBROSTER, so it is deleted here, before the base class
    // clears up. If there is none, deleting null does nothing.
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(RosterManagerWindowTest, SettingsMadeInTheGridsSurviveLeavingAndReopening) {
  test::RecordingDialogs dialogs;
  // Declared outside the callback because the slots and the rotation name are needed after the
  // window has gone, for the reload and for the second opening.
  int closer = 0;
  int catcher = 0;
  QString rotationTop;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    // The computer's staff first: generating it places the closers anew.
    dialogs.yesNoAnswers = {true};
    Find<QPushButton>(window, "Command9")->click();
    // Noted after the staff has been generated, as that is the rotation the reopened window has to
    // show.
    rotationTop = Cell(window, "RotationGrid", 0, 1);
    EXPECT_FALSE(rotationTop.isEmpty());
    roster->SelectTab("Pitchers");
    closer = PickInGrid(roster, [](const store::PlayerRecord& p) { return p.Pitching[1].G > 0; });
    Press(window, "CloserGrid", 1, 1);
    // The grid lists different players under each tab, so the tab is changed before the next pick.
    roster->SelectTab("Batters");
    catcher = PickInGrid(roster, [](const store::PlayerRecord& p) { return p.Fielding(2, 1).G > 20; });
    Press(window, "DepthGrid", 1, 1);
    // Leaves through the window's own exit action, so the settings take the same way out as when a
    // user leaves.
    window->findChild<QAction*>("EXITROSTER")->trigger();
  });
  OpenBBROSTER();
  // A slot of 0 means that no player was picked, and the steps below would then look at the wrong
  // record, so the test stops here.
  ASSERT_GT(closer, 0);
  ASSERT_GT(catcher, 0);

  // The league files hold the settings: load the team afresh.
  store::Sides().SidePlayers(1, closer) = store::PlayerRecord{};
  // LoadTeam is told which team to load into which side, and the cursor and side table are set to
  // agree with that: team 1 in side 1.
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = 1;
  store::Sides().SideTeam[1] = 1;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  // The closer's record was blanked before loading, so the 5 for row 1 can only have come from the
  // load.
  EXPECT_EQ(store::Sides().SidePlayers(1, closer).CloserRank[1], 5);
  EXPECT_EQ(store::Sides().SidePlayers(1, catcher).DepthRank(2, 1), 7);

  platform::ActOnNextModal([&](QWidget* window) {
    const std::string closerName = store::Sides().SidePlayers(1, closer).ShortName.Str();
    // Only the end is compared, because this grid puts the throwing hand before the name, as in "L
    // Vance". The depth grid shows the name alone.
    EXPECT_TRUE(Cell(window, "CloserGrid", 1, 1).endsWith(QString::fromStdString(closerName)));
    EXPECT_EQ(Cell(window, "DepthGrid", 1, 1).toStdString(), store::Sides().SidePlayers(1, catcher).ShortName.Str());
    EXPECT_EQ(Cell(window, "RotationGrid", 0, 1), rotationTop);
    window->close();
  });
  OpenBBROSTER();
}

// The slots the roster grid lists.
std::vector<int> ListedSlots(BBROSTER* roster) {
  // Keeps the grid's order and leaves out rows that stand for no player.
  std::vector<int> shown;
  for (int row = 0; row < roster->GridModel().rowCount(); ++row) {
    if (const int slot = roster->GridModel().SlotAt(row); slot >= 1) shown.push_back(slot);
  }
  return shown;
}

// Brings the page holding `control` forward in the manager strip.
void ShowPageOf(QWidget* control) {
  // Goes up through all parents, so a control inside nested strips has each of its pages brought
  // forward.
  for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(up);
    if (tabs == nullptr) continue;
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
    }
  }
  QApplication::processEvents();
}

// Each display box of a manager page narrows the pitchers' grid to the
// players it names, and the Info view splits its list into batters and
// pitchers.
TEST_F(RosterManagerWindowTest, TheDisplayBoxesNarrowTheRosterGrid) {
  // Pairs a box with the condition that each player still listed must meet. The conditions capture
  // nothing, which lets the lambdas convert to plain function pointers.
  struct Case {
    const char* Box;
    bool (*Kept)(const store::PlayerRecord&);
  };
  const Case cases[] = {
      {"DisplayOnlyStartersCheck(0)", [](const store::PlayerRecord& p) { return p.Pitching[1].GS > 0; }},
      {"DisplayOnlyStartersCheck(1)", [](const store::PlayerRecord& p) { return p.Pitching[1].GS > 0; }},
      {"DisplayOnlyReliefPitchersCheck", [](const store::PlayerRecord& p) { return p.Pitching[1].G != p.Pitching[1].GS; }},
  };
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab("Pitchers");
    for (const Case& c : cases) {
      auto* box = Find<QCheckBox>(window, c.Box);
      if (box == nullptr) continue;
      ShowPageOf(box);
      // The count must drop but not reach zero, so the box has to start unticked and the demo team
      // needs pitchers both inside and outside each group.
      const std::size_t before = ListedSlots(roster).size();
      box->click();
      const std::vector<int> after = ListedSlots(roster);
      EXPECT_LT(after.size(), before) << c.Box;
      EXPECT_FALSE(after.empty()) << c.Box;
      for (int slot : after) EXPECT_TRUE(c.Kept(store::Sides().SidePlayers(1, slot))) << c.Box << " slot " << slot;
      // Unticking must bring the full list back, which also gives the next case an unfiltered
      // start.
      box->click();
      EXPECT_EQ(ListedSlots(roster).size(), before) << c.Box << " unticked";
    }
    roster->SelectTab("Info");
    std::size_t listed[3] = {};
    // The full list, option 0, comes last, so its count also shows that the grid widens again
    // after being narrowed.
    for (int option : {1, 2, 0}) {
      // The temporary byte array lives until the end of this full expression, so the pointer stays
      // valid while Find runs.
      auto* button = Find<QRadioButton>(window, QString("InfoTabOptionOption(%1)").arg(option).toLatin1().constData());
      if (button == nullptr) continue;
      EXPECT_TRUE(button->isVisible());
      button->click();
      listed[option] = ListedSlots(roster).size();
    }
    EXPECT_GT(listed[1], 0U);
    EXPECT_GT(listed[2], 0U);
    EXPECT_EQ(listed[1] + listed[2], listed[0]) << "batters and pitchers make up all players";
    window->close();
  });
  OpenBBROSTER();
}

}  // namespace
}  // namespace zephra::teams
