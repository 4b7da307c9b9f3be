/*
 * Checks the roster's grid views: headings and column counts on each of the tabs listed, column
 * widths, sorting by the right mouse button, and an edited pitch count during a game. A test
 * queues its checks for the next modal window and then opens the roster, which blocks until the
 * checks close it; a flag set at the end shows that they ran through. Tabs are chosen by caption,
 * and the grid is read through its model, while the selected slot, sort direction and pitch counts
 * are read from the shared state behind it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <algorithm>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Keeps the first line of the latest report as its title. It occupies the program's one report
// display from construction to destruction, so a test creates it before triggering a report.
class ReportCatcher : public reports::ReportDisplay {
 public:
  ReportCatcher() { reports::InstallReportDisplay(this); }
  ~ReportCatcher() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    // Loads the lines of the report now being shown; without this the state could still hold older
    // ones. The lines count from 1, and a report with none leaves the title empty.
    reports::ReloadReportLines();
    const reports::ReportState& r = reports::Report();
    title = r.ReportLineCount >= 1 ? r.ReportLines[1] : "";
  }
  std::string title;
};

class RosterViewsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::SetupRecord& setup = store::Setup();
    test::MarkRosterHintsSeen();
    setup.ReportStyleChoice = 0;
    // Ticks "Display All Players", so the grid does not depend on the option the setup happened to
    // hold.
    setup.RosterDisplayOption = 1;
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    // The window goes before the base fixture takes down the data behind it, and the next test
    // gets a new one.
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  static QString Heading(QTableView* grid, int column) {
    return grid->model()->headerData(column, Qt::Horizontal).toString();
  }
};

TEST_F(RosterViewsWindowTest, EveryGridTabShowsItsHeadingsAndTheUsageViewsTheRulesFrame) {
  const int team = store::Cursor().CurrentTeam;
  const std::string city = store::Teams(team).City.Str();
  ReportCatcher reports;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    // Each entry names a tab, one zero-based column and its exact heading. The blanks in front
    // belong to the heading and are compared too: "  Avg" would not match "Avg".
    const std::vector<std::pair<const char*, std::pair<int, const char*>>> expected{
        {"Batters", {12, "  Avg"}},         {"Pitchers", {6, "  ERA"}},     {"Bat L/R", {15, "Positions"}},
        {"Pitch L/R", {4, "Avg/L"}},        {"Batting Real/Rep", {19, "  OPS"}}, {"Pitch Real/Rep", {20, "  ERA"}},
        {"Usage Batting", {9, "To Go"}},    {"Usage Pitching", {11, "GS"}}, {"Info", {11, "Injury"}},
        {"Bio", {9, "Real Home Park"}},     {"Notes", {4, "Player Notes"}}, {"Manage Batters", {15, "Bat Slot"}},
        {"Manage Pitchers", {13, "Pull-PH"}}, {"Career Batting", {6, "     AB"}}, {"Career Pitching", {6, "   ERA"}},
    };
    for (const auto& [caption, column] : expected) {
      roster->SelectTab(caption);
      // The grid's model and the table of view shapes both state the number of columns, and they
      // have to agree after each switch.
      EXPECT_EQ(grid->model()->columnCount(), ViewShape(RosterScreen().CurrentTab).Columns) << caption;
      EXPECT_EQ(Heading(grid, column.first), QString(column.second)) << caption;
      auto* frame = Find<QWidget>(window, "UsageDetailsFrame");
      // True when the caption starts with "Usage", which holds for "Usage Batting" and "Usage
      // Pitching" and for no other entry. The details frame must show on those two and be hidden
      // again on the rest.
      const bool usage = std::string(caption).rfind("Usage", 0) == 0;
      EXPECT_EQ(frame->isVisible(), usage) << caption;
      if (usage) {
        EXPECT_NE(Find<QLabel>(window, "ScheduledGamesForThisTeamLabel")->text().indexOf(QString::fromStdString(city)),
                  -1);
        EXPECT_FALSE(Find<QLabel>(window, "BattingUsagePenaltiesStartLabel")->text().isEmpty());
      }
    }
    Find<QAction>(window, "UsageAlertsMenu")->trigger();
    EXPECT_EQ(reports.title, city + " Usage Report");
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

TEST_F(RosterViewsWindowTest, NumbersFitTheirColumnsAndTheRightButtonSortsAscending) {
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    for (const char* caption : {"Batters", "Pitchers", "Batting Real/Rep", "Info", "Career Batting"}) {
      roster->SelectTab(caption);
      const QFontMetrics metrics(grid->font());
      // The space an item view leaves beside its text: the style's focus margin plus one pixel, on
      // both sides. A margin of 2 makes 6 pixels in all.
      const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
      for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 2; column < grid->model()->columnCount(); ++column) {
          const QModelIndex cell = grid->model()->index(row, column);
          const QString text = cell.data().toString().trimmed();
          // Right alignment marks a cell as a number. Other text may be cut off and is skipped,
          // except in column 2, which has to fit whatever its alignment; hidden columns and empty
          // cells are skipped too.
          const bool number = (cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0;
          if (grid->isColumnHidden(column) || text.isEmpty() || (!number && column != 2)) continue;
          EXPECT_LE(metrics.horizontalAdvance(text) + margins, grid->columnWidth(column))
              << caption << " " << Heading(grid, column).toStdString() << " " << text.toStdString();
        }
      }
    }
    roster->SelectTab("Batters");
    auto* header = grid->horizontalHeader();
    // A point two pixels inside the left edge of column 8 and halfway down the heading. The click
    // goes to the viewport, because that is the widget that receives a header's mouse events.
    const QPoint onHits(header->sectionViewportPosition(8) + 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, onHits);
    std::vector<int> hits;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      hits.push_back(grid->model()->index(row, 8).data().toInt());
    }
    // Equal neighbours count as sorted, so players with the same number of hits may stand in any
    // order. The direction stored for the tab must be 1 as well.
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    EXPECT_EQ(store::Setup().RosterSortDirections[0], 1);
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

TEST_F(RosterViewsWindowTest, InAGameTheEditedEpcShowsOnThePitchersView) {
  test::StartDemoGame(drive_);
  // The rules are set after the game has started, so loading the league for it cannot put them
  // back. They are the settings for editing pitch counts and for showing them.
  store::League().LeagueRules.EditEPC = 1;
  store::League().LeagueRules.ShowEstimatedPitchCounts = 1;
  store::Cursor().CurrentSide = 2;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[2];
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab("Pitchers");
    auto* grid = Find<QTableView>(window, "RosterGrid");
    ASSERT_GT(grid->model()->rowCount(), 0);
    grid->setCurrentIndex(grid->model()->index(0, 2));
    const int slot = roster->GridModel().SlotAt(0);
    // Selecting row 0 must select the slot the model gives for that row, since the editor opened
    // below works on the selected player.
    ASSERT_EQ(RosterScreen().SelectedPlayerSlot, slot);
    bool edited = false;
    platform::ActOnNextModal([&](QWidget* editor) {
      auto* text = Find<QLineEdit>(editor, "Text1");
      EXPECT_EQ(text->text().toInt(), store::FatigueTables().EstimatedPitchCount(2, slot));
      // 300 is refused and leaves the box empty; 77 is accepted, and the button then stores it.
      text->setText("300");
      EXPECT_TRUE(text->text().isEmpty());
      text->setText("77");
      Find<QPushButton>(editor, "Command2")->click();
      edited = true;
    });
    Find<QAction>(window, "EditTodaysEPC")->trigger();
    EXPECT_TRUE(edited);
    EXPECT_EQ(store::FatigueTables().EstimatedPitchCount(2, slot), 77);
    // The row is looked up again from the slot, because the edit may refill the grid and the
    // pitcher need not still be in row 0.
    const int row = roster->RowOfSlot(slot);
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid->model()->index(row, 18).data().toString(), "77");
    checked = true;
    // In a game the roster is left through its own button, not by closing the frame.
    Find<QPushButton>(window, "Command1")->click();
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::teams
