/*
 * Drives the manager pages and the separate manager tab as loose widgets, without the roster
 * window around them. The fixture puts the panels in a plain window and lends them two callbacks,
 * so `picked_` plays the part of the player picked in the roster. A test fills player and manager
 * records first, then calls ShowPage, which turns to a page and refills its grids from those
 * records. Clicks then go in as mouse or button events, and the results are read back both from
 * the cells and from the store.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/manager_roster_test.h"
#include "support/recording/recording_dialogs.h"
#include "teams/windows/roster_manager/roster_manager_panels.h"
#include "teams/windows/roster_manager/roster_manager_tab.h"

namespace zephra::teams {
namespace {

// Searches the whole tree below `window` by object name. A missing child is a non-fatal failure
// and returns null, so the test itself carries on.
template <class W>
W* Child(QWidget* window, const QString& name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

// A cell without an item reads as an empty string, so comparing with "" covers both an absent item
// and a blank one.
QString Cell(QWidget* window, const char* grid, int row, int column) {
  auto* table = Child<QTableWidget>(window, grid);
  QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? QString() : item->text();
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the table.
// The grid's page has to be in front and laid out for the cell to have a usable place.
void Press(QWidget* window, const char* grid, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
  auto* table = Child<QTableWidget>(window, grid);
  const QRect cell = table->visualRect(table->model()->index(row, column));
  QTest::mouseClick(table->viewport(), button, {}, cell.center());
}

class RosterManagerPanelsTest : public test::ManagerRosterTest {
 protected:
  void SetUp() override {
    ManagerRosterTest::SetUp();
    // The manager tab saves the team's manager record in the league's "BBManager".
    store::Folders().LeagueFolder = folder_.Path();
    panels_ = std::make_unique<RosterManagerPanels>(&window_);
    // The panels read and change the pick through these two callbacks, so a test can set `picked_`
    // by hand and later see whether a click cleared it. Zero means that nobody is picked.
    panels_->SelectedPlayerSlot = [this] { return picked_; };
    panels_->SetSelectedPlayerSlot = [this](int slot) { picked_ = slot; };
    auto* tabs = new QTabWidget(&window_);
    tabs->setObjectName("SSTab2");
    panels_->AddPagesTo(tabs);
    tabs->resize(900, 900);
    window_.resize(900, 900);
    // The visibility checks and the mouse clicks need a window that is really shown, at a size
    // that leaves room for the grids.
    window_.show();
  }

  // Both names get the same text, so an expected cell reads the same whichever of them a grid
  // prints. The record comes back by reference, so a caller can set more fields before ShowPage
  // reads them.
  store::PlayerRecord& Arm(int slot, const char* name, const char* throws = "R") {
    store::PlayerRecord& p = Pitcher(slot, 40, 10, 5, 300, 30, throws);
    p.ShortName = name;
    p.LastName = name;
    return p;
  }
  void ShowPage(int index) {
    Child<QTabWidget>(&window_, "SSTab2")->setCurrentIndex(index);
    panels_->DisplayManagerSettings();
  }

  test::RecordingDialogs dialogs_;
  QWidget window_;
  // Declared after `window_` because members are destroyed in reverse order: the panels go before
  // the widget they were given.
  std::unique_ptr<RosterManagerPanels> panels_;
  int picked_ = 0;
};

TEST_F(RosterManagerPanelsTest, APickedPitcherClickedIntoTheRotationAndCloserGrids) {
  Arm(3, "Vance", "L");
  // Spot 14 is the one the rotation grid lists as "Starter 1" in row 0, so Ruiz holds the cell
  // that Vance is about to take.
  Arm(4, "Ruiz").BullpenSpot = 14;
  ShowPage(1);
  EXPECT_EQ(Cell(&window_, "RotationGrid", 0, 1), "R    Ruiz");
  EXPECT_EQ(Cell(&window_, "RotationGrid", 0, 0), "Starter 1");
  picked_ = 3;
  Press(&window_, "RotationGrid", 0, 1);
  EXPECT_EQ(Cell(&window_, "RotationGrid", 0, 1), "L    Vance");
  // Placing slot 3 in the cell resets the displaced pitcher's own record to 0, so two pitchers do
  // not share the spot.
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 4).BullpenSpot, 0);
  EXPECT_EQ(picked_, 0);

  ShowPage(0);
  // The rotation click set the pick back to 0, so it has to be made again before the closer grid
  // can take it.
  picked_ = 3;
  Press(&window_, "CloserGrid", 1, 1);
  EXPECT_EQ(Cell(&window_, "CloserGrid", 1, 1), "L Vance");
  EXPECT_EQ(picked_, 3) << "a bullpen placing keeps the pick";
  Press(&window_, "CloserGrid", 1, 1, Qt::RightButton);
  EXPECT_EQ(Cell(&window_, "CloserGrid", 1, 1), "");
}

TEST_F(RosterManagerPanelsTest, PreferredRelieverNeedsAScoreAndAnInning) {
  Arm(6, "Okafor");
  ShowPage(0);
  picked_ = 6;
  // Nothing is chosen in the score or inning list yet, so this click brings up a message instead
  // of placing the pitcher.
  Press(&window_, "PitcherXChoiceGrid", 1, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You must select a score and inning!");
  Child<QListWidget>(&window_, "ScoreList")->setCurrentRow(4);
  Child<QListWidget>(&window_, "InningList")->setCurrentRow(3);
  // Picks again, so the second attempt does not depend on what the refused click did to the pick.
  picked_ = 6;
  Press(&window_, "PitcherXChoiceGrid", 1, 1);
  EXPECT_EQ(Cell(&window_, "PitcherXChoiceGrid", 1, 1), "Okafor");
  EXPECT_EQ(Cell(&window_, "PitcherXChoiceGrid", 1, 0), "2nd Choice");
  // Score row 4, inning row 3 and the second choice together lead to this one element, which holds
  // the pitcher's slot number.
  EXPECT_EQ(store::Managers(kTeam).PreferredRelievers[80], 6);
  Child<QPushButton>(&window_, "Command10")->click();
  EXPECT_EQ(Cell(&window_, "PitcherXChoiceGrid", 1, 1), "");
}

TEST_F(RosterManagerPanelsTest, DepthGridAndItsPictures) {
  store::PlayerRecord& catcher = Batter(8, 2, 120, 400, 110);
  catcher.ShortName = "Soto";
  ShowPage(2);
  auto* left = Child<QLabel>(&window_, "DepthChartImage(1)");
  EXPECT_TRUE(left->isVisible());
  EXPECT_TRUE(left->pixmap().isNull());
  picked_ = 8;
  Press(&window_, "DepthGrid", 1, 1);
  EXPECT_EQ(Cell(&window_, "DepthGrid", 1, 1), "Soto");
  // The stored rank is not the row number: a player put in row 1 for position 2 gets rank 7.
  EXPECT_EQ(catcher.DepthRank(2, 1), 7);
  // The property carries the file name of the chosen picture, so the choice can be checked without
  // comparing pixels.
  EXPECT_EQ(left->property("genericPicture").toString(), "Generic-CatcherRight.bmp");
  EXPECT_EQ(Child<QCheckBox>(&window_, "DisplayOnlyPositionCheck")->text(), "Only Display C");
  // Row 1 of the list is first base, where nobody is ranked. The same cell therefore goes blank
  // and the box caption changes from C to 1B.
  Child<QListWidget>(&window_, "DepthList")->setCurrentRow(1);
  EXPECT_EQ(Cell(&window_, "DepthGrid", 1, 1), "");
  EXPECT_EQ(Child<QCheckBox>(&window_, "DisplayOnlyPositionCheck")->text(), "Only Display 1B");
}

TEST_F(RosterManagerPanelsTest, ClearAsksFirst) {
  Arm(4, "Ruiz").BullpenSpot = 14;
  ShowPage(1);
  // No answer is queued for this first click, so the question is not answered with yes and the
  // rotation must stay as it was.
  Child<QPushButton>(&window_, "Command8")->click();
  EXPECT_EQ(Cell(&window_, "RotationGrid", 0, 1), "R    Ruiz");
  dialogs_.yesNoAnswers = {true};
  Child<QPushButton>(&window_, "Command8")->click();
  EXPECT_EQ(Cell(&window_, "RotationGrid", 0, 1), "");
}

TEST_F(RosterManagerPanelsTest, ManagerTabShowsTheLineupRules) {
  store::Managers(kTeam).SubForPaceOverRealUsage = 3;
  Arm(3, "Vance");
  Arm(4, "Ruiz");
  RosterManagerTab tab(nullptr);
  tab.resize(900, 600);
  tab.show();
  tab.DisplayManagerTab();
  EXPECT_TRUE(Child<QCheckBox>(&tab, "PaceToExceedRealLIfeUsageCheck")->isChecked());
  // Nothing was clicked: displaying the tab is enough to turn the stored 3 into 1, the value of a
  // ticked box.
  EXPECT_EQ(store::Managers(kTeam).SubForPaceOverRealUsage, 1);
  EXPECT_EQ(Child<QListWidget>(&tab, "NextVsRightList")->currentRow(), 0);
  EXPECT_TRUE(Child<QLabel>(&tab, "LeagueDoesNotUseDailyLineupsLabel")->isVisible());
}

TEST_F(RosterManagerPanelsTest, NeverAlteringSavedLineupsGreysTheSubstitutionBoxes) {
  // A reference into the store, so the checks below see what each click writes without fetching
  // the record again.
  store::ManagerRecord& m = store::Managers(kTeam);
  m.SubForTiredPlayers = 2;
  m.SubForPaceOverRealUsage = 1;
  RosterManagerTab tab(nullptr);
  tab.resize(900, 600);
  tab.show();
  tab.DisplayManagerTab();
  auto* strict = Child<QCheckBox>(&tab, "StrictLineupCheck");
  auto* rotate = Child<QCheckBox>(&tab, "RotateNextLineupCheck");
  auto* pace = Child<QCheckBox>(&tab, "PaceToExceedRealLIfeUsageCheck");
  auto* tired = Child<QCheckBox>(&tab, "SubForTiredCatchersCheck");
  // click() does nothing on a disabled box, so both must be enabled before the steps below can
  // mean anything.
  ASSERT_TRUE(strict->isEnabled());
  ASSERT_TRUE(rotate->isEnabled());

  strict->click();
  EXPECT_EQ(m.NeverAlterPresetLineups, 1);
  EXPECT_EQ(m.SubForTiredPlayers, 1) << "a tired-players value above 1 is stored back as 1";
  // Greying leaves the ticks in place; only the ability to change them goes.
  EXPECT_TRUE(pace->isChecked());
  EXPECT_TRUE(tired->isChecked());
  EXPECT_FALSE(pace->isEnabled());
  EXPECT_FALSE(tired->isEnabled());
  // Displays the tab afresh to show that the greying follows the stored rule and not just the
  // click.
  tab.DisplayManagerTab();
  EXPECT_FALSE(tired->isEnabled()) << "the tab shows the rule as stored";

  strict->click();
  EXPECT_EQ(m.NeverAlterPresetLineups, 0);
  EXPECT_TRUE(pace->isEnabled());
  EXPECT_TRUE(tired->isEnabled());

  rotate->click();
  EXPECT_EQ(m.AdvanceNextLineup, 1);
  rotate->click();
  EXPECT_EQ(m.AdvanceNextLineup, 0);
}

TEST_F(RosterManagerPanelsTest, GridsShowTheTeamsColours) {
  // Team colours keep red in the lowest byte, then green, then blue. 0x0000FFFF is therefore red
  // 255, green 255, blue 0, and 0x00800000 is red 0, green 0, blue 128.
  store::Teams(kTeam).HomeForeColor = 0x0000FFFF;  // yellow text
  store::Teams(kTeam).HomeBackColor = 0x00800000;  // on navy
  const QColor text(255, 255, 0);
  const QColor back(0, 0, 128);
  Arm(3, "Vance");
  ShowPage(0);
  for (const char* grid : {"CloserGrid", "SetupGrid", "MiscGrid"}) {
    QTableWidgetItem* heading = Child<QTableWidget>(&window_, grid)->item(0, 1);
    ASSERT_NE(heading, nullptr) << grid;
    EXPECT_EQ(heading->background().color(), back) << grid;
    EXPECT_EQ(heading->foreground().color(), text) << grid;
  }
  // The rotation grid is on page 1 while page 0 is showing, so the colours must reach grids on
  // pages not in front.
  EXPECT_EQ(Child<QTableWidget>(&window_, "RotationGrid")->item(2, 0)->background().color(), back);

  RosterManagerTab tab(nullptr);
  tab.resize(900, 600);
  tab.show();
  tab.DisplayManagerTab();
  auto* next = Child<QTableWidget>(&tab, "NextStartingLineupVersusGrid(1)");
  EXPECT_EQ(next->item(0, 0)->background().color(), back);
  EXPECT_EQ(next->item(3, 1)->background().color(), back) << "the whole grid in the team's colour";
  EXPECT_EQ(next->item(3, 1)->foreground().color(), text) << "with text that shows on it";
}

}  // namespace
}  // namespace zephra::teams
