/*
 * Drives three report windows (game logs between teams, the win matrix, and home and road records
 * by month) through their menus and compares their grids with the league data in `store`. Each
 * test hands a callback to the code that opens the window, and the checks run in it while the
 * window is up. Messages are read back from `dialogs_` and printed output from `reports_`, both of
 * which add up within a test, so the expected counts depend on the order of the clicks.
 * `store::Cursor().CurrentTeam` is shared with the windows: tests set it before opening one and
 * read it after a choice.
 */
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <set>
#include <utility>

#include "platform/qt/qt_text.h"
#include "postgame/state.h"
#include "season/archive/month_records.h"
#include "season/windows/archive_window_test.h"
#include "season/windows/league_colour.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::season {
namespace {

using TeamVsTeamWindowTest = ArchiveWindowTest;

// Rows and columns count from 0 and leave out the column headings, which come from `headerData`;
// row 0 is the first line of data.
std::string At(const QTableView* grid, int row, int col) {
  return platform::FromQString(grid->model()->index(row, col).data().toString());
}

// The assertion returns from this helper only. With a button missing the test is marked failed,
// but the caller goes on to its next line. The click is sent as mouse events, so a disabled button
// does not react as it would to a direct `click()`.
void Click(QWidget* w, const char* name) {
  auto* button = w->findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Reports > Team > "Team vs Team Game Logs": with every team selected each
// played game is a row; one team alone is refused; a double click opens
// the game; "View/Print" writes both tables.
TEST_F(TeamVsTeamWindowTest, GameLogsOfTheChosenTeams) {
  OpenFromMenu("TeamVersusTeamHistoryMenu", "Team vs Team Game Logs", [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "BbTeamVsTeam");
    EXPECT_EQ(w->windowTitle(), "Team Versus Team Game Logs");
    auto* teams = Find<QListWidget>(w, "TeamList");
    auto* must = Find<QComboBox>(w, "MustIncludeList");
    auto* grid = Find<QTableView>(w, "Grid");
    auto* sums = Find<QTableView>(w, "SumGrid");
    ASSERT_TRUE(teams && must && grid && sums);
    ASSERT_GT(teams->count(), 2);
    // The dashes are the entry for no required team. They push the clubs down by one, so entry 1
    // is the first club and the box holds one entry more than the list.
    EXPECT_EQ(must->itemText(0), QString(99, '-'));
    EXPECT_EQ(must->count(), teams->count() + 1);
    EXPECT_EQ(grid->model()->rowCount(), 0);

    // One team is one short of the minimum. The refusal is the only message expected in this test,
    // and the count is checked again after the valid refresh.
    teams->item(0)->setSelected(true);
    Click(w, "RefreshCommand");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You must select 2 or more teams!");
    EXPECT_EQ(dialogs_.shown[0].title, "Invalid Selection!");

    Click(w, "SelectAllCommand");
    Click(w, "RefreshCommand");
    const auto& scores = store::League().GameScores;
    ASSERT_EQ(grid->model()->rowCount(), static_cast<int>(scores.size()));
    EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), "Season Series");
    // Grid rows follow the order of `GameScores`, and index 1 of `Runs` belongs to the visitor. A
    // visitor from Boston with 5 runs gives "Boston 5".
    EXPECT_EQ(At(grid, 0, 2), platform::ToQString(store::Teams(scores[0].Game.VisitorTeam).City.Str() + " " +
                                                  std::to_string(scores[0].Game.Runs[1]))
                                  .toStdString());
    ASSERT_GT(sums->model()->rowCount(), 0);
    EXPECT_EQ(sums->model()->rowCount() % 2, 0) << "each pairing from both sides";
    EXPECT_EQ(dialogs_.shown.size(), 1u);
    zephra::test::SaveWindowShots(*w, "BbTeamVsTeam");

    // The signal is emitted directly, so the row need not be scrolled into view or hit with the
    // mouse. Row 0 is the first game, hence BOX1.
    emit grid->doubleClicked(grid->model()->index(0, 2));
    ASSERT_EQ(reports_.kinds, std::vector<std::string>{"BOX"});
    EXPECT_EQ(postgame::Box().BoxFileName, "BOX1");

    Click(w, "ViewPrintCommand");
    ASSERT_EQ(reports_.kinds.size(), 2u);
    EXPECT_EQ(reports_.kinds[1], "TEAM-VERSUS-GAME-LOGS");
    // One line for each row of the two grids and three more: 4 summary rows and 10 games would
    // make 17.
    ASSERT_EQ(reports_.lines.size(), static_cast<std::size_t>(sums->model()->rowCount() + grid->model()->rowCount() + 3));
    EXPECT_TRUE(reports_.lines[0].starts_with("Team Wins           Opponent Wins"));

    // A must-include team: only its games.
    must->setCurrentIndex(1);
    // All teams are still selected from before, so only the must-include choice narrows the rows.
    // The row count is asserted first because the loop would pass on an empty grid.
    Click(w, "RefreshCommand");
    const std::string city = platform::FromQString(must->itemText(1));
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      EXPECT_TRUE(At(grid, row, 2).starts_with(city) || At(grid, row, 3).starts_with(city)) << row;
    }
    // The window and its model are read after this click, so closing has to hide the window and
    // not delete it at once.
    Click(w, "CloseCommand");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 0) << "closing cuts the grids";
  });
}

// From the roster screen its team is selected and chosen, and stays
// selected after "Clear".
TEST_F(TeamVsTeamWindowTest, FromTheRosterItsTeamStaysAfterClear) {
  // The callback below takes whichever modal opens next, so a hint shown ahead of the roster would
  // be mistaken for it.
  test::MarkRosterHintsSeen();
  store::Cursor().CurrentTeam = 1;
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* roster) {
    // Hides the roster on every way out of the callback, including the early return of a failed
    // assertion. A modal left open would keep `OpenBBROSTER` from returning.
    struct Closer {
      QWidget* window;
      ~Closer() { window->hide(); }
    } closer{roster};
    ASSERT_TRUE(teams::RosterScreen().WindowVisible);
    // The expected club is the one on the roster's current side, read from the side table and not
    // from `CurrentTeam`.
    const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
    const std::string city = store::Teams(team).City.Str();
    // Set up before the menu entry is triggered, because the trigger opens the window and the
    // callback must already be waiting.
    platform::ActOnNextModal([&](QWidget* w) {
      opened = true;
      // The same guard for the inner window. After a normal "Close" it hides a window already
      // hidden, which does nothing.
      struct Closer {
        QWidget* window;
        ~Closer() { window->hide(); }
      } inner{w};
      auto* teams = Find<QListWidget>(w, "TeamList");
      auto* must = Find<QComboBox>(w, "MustIncludeList");
      ASSERT_TRUE(teams && must);
      EXPECT_EQ(platform::FromQString(must->currentText()), city);
      const auto selected = [&] {
        std::set<std::string> names;
        for (QListWidgetItem* item : teams->selectedItems()) names.insert(platform::FromQString(item->text()));
        return names;
      };
      EXPECT_EQ(selected(), std::set<std::string>{city});
      Click(w, "SelectAllCommand");
      // The names are gathered in a set, so this equality also needs every listed name to be
      // different.
      EXPECT_EQ(static_cast<int>(selected().size()), teams->count());
      Click(w, "ClearCommand");
      EXPECT_EQ(selected(), std::set<std::string>{city});
      Click(w, "CloseCommand");
    });
    QAction* entry = roster->findChild<QAction*>("BbTeamVsTeamMenu");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Team Versus Team Game Logs");
    entry->trigger();
  });
  teams::OpenBBROSTER();
  // Without this flag the test would pass with none of the inner checks run, had the second window
  // never opened.
  EXPECT_TRUE(opened);
  // The roster was only hidden, so its instance is removed here. Deleting a null pointer would do
  // nothing.
  delete teams::BBROSTER::Existing();
}

// Reports > League > "Team Vs Team Chart": a row and a column per league
// team, each cell the wins each way; "View/Print" writes the four blocks.
TEST_F(TeamVsTeamWindowTest, WinMatrixOfTheLeague) {
  OpenFromMenu("TeamVsTeam", "Team Vs Team Chart", [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "BbTeamVsTeamGrid");
    EXPECT_EQ(w->windowTitle(), "Team Vs Team Report");
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_NE(grid, nullptr);
    int teams = 0;
    for (const int t : store::kTeamNumbers) teams += store::Teams(t).InLeague == 1 ? 1 : 0;
    ASSERT_GE(grid->model()->rowCount(), teams);
    // A cell reads wins-losses from its row team's side, and only the first number is added, so
    // each game counts once, in the winner's row. If A beat B 3 times and lost 2, the cells "3-2"
    // and "2-3" add 3 + 2 = 5 games. Column 0 is skipped because it holds the row headers.
    int wins = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      for (int col = 1; col < grid->model()->columnCount(); ++col) {
        const std::string cell = At(grid, row, col);
        // The shortest real record, such as "3-2", has three characters. Anything shorter is
        // passed over, since `std::stoi` throws on text without a number.
        if (cell.size() > 2) wins += std::stoi(cell.substr(0, cell.find('-')));
      }
    }
    EXPECT_EQ(wins, static_cast<int>(store::League().GameScores.size())) << "every game won once";
    // The row headers are fixed cells, white on black as the column headers.
    const QModelIndex header = grid->model()->index(0, 0);
    EXPECT_EQ(header.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(header.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // An invalid value means the model sets no background, so an ordinary cell keeps the view's
    // own colour.
    EXPECT_FALSE(grid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    zephra::test::SaveWindowShots(*w, "BbTeamVsTeamGrid");
    Click(w, "ViewPrintCommand");
    ASSERT_EQ(reports_.kinds.size(), 1u);
    ASSERT_FALSE(reports_.lines.empty());
    EXPECT_EQ(reports_.lines[0], "Team Vs Team Report");
    Click(w, "Command1");
    EXPECT_FALSE(w->isVisible());
  });
}

// The window opens on the grid of the team in `CurrentTeam` with no line of
// its list chosen, so no other club looks picked beside that grid.
TEST_F(TeamVsTeamWindowTest, HomeAndRoadRecordsByMonthOpensOnTheCurrentTeamWithNoLineChosen) {
  const std::vector<int> listed = MonthRecordTeams();
  ASSERT_GT(listed.size(), 2u);
  // The third team is used so that a window falling back to the first line would show a different
  // club and be noticed.
  const int team = listed[2];
  store::Cursor().CurrentTeam = team;
  OpenFromMenu("HomeAndRoadRecordsByMonthMenu", "Home And Road Records By Month", [&](QWidget* w) {
    auto* teams = Find<QListWidget>(w, "TeamList");
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_TRUE(teams && grid);
    QApplication::processEvents();
    EXPECT_TRUE(teams->selectedItems().isEmpty());
    // `currentItem()` is null when no line is current. The message is evaluated only if the check
    // fails, and then there is a current item to name.
    EXPECT_FALSE(teams->currentIndex().isValid()) << platform::FromQString(teams->currentItem()->text());
    // A Qt item view makes its first item current when it gains focus with none current, which
    // would choose a team here. The focus is given on purpose to see that this does not happen.
    teams->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(teams->currentIndex().isValid()) << "the keys reach the list without choosing its first line";
    // Counts the team's games straight from the schedule, whose entries run from 1 to
    // `ScheduleCount`, to compare with the "Total" line: row 12, below the twelve months in rows 0
    // to 11.
    int games = 0;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (store::HasStatus(g, 'P') && (g.VisitorTeam == team || g.HomeTeam == team)) ++games;
    }
    EXPECT_EQ(At(grid, 12, 1), std::to_string(games));
    // Opening the window must leave the shared team choice as it was.
    EXPECT_EQ(store::Cursor().CurrentTeam, team);
    zephra::test::SaveWindowShots(*w, "BBHomeAndRoadRecordsByMonth_opened");
  });
}

// The month names and "Total" are fixed cells like the heading row: white
// on black with no team shown, in the shown team's two colours after.
TEST_F(TeamVsTeamWindowTest, HomeAndRoadRecordsByMonthPaintsTheMonthColumnAsTheHeading) {
  // Zero means no team is shown. It is set before opening because the window takes its first team
  // from here.
  store::Cursor().CurrentTeam = 0;
  OpenFromMenu("HomeAndRoadRecordsByMonthMenu", "Home And Road Records By Month", [&](QWidget* w) {
    auto* teams = Find<QListWidget>(w, "TeamList");
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_TRUE(teams && grid);
    ASSERT_GT(teams->count(), 1);
    const auto colours = [&](int row) {
      const QModelIndex cell = grid->model()->index(row, 0);
      return std::pair{cell.data(Qt::BackgroundRole).value<QColor>(), cell.data(Qt::ForegroundRole).value<QColor>()};
    };
    // Rows 0 and 12 are the two ends of the fixed column, the first month and "Total".
    for (int row : {0, 12}) EXPECT_EQ(colours(row), std::pair(QColor(Qt::black), QColor(Qt::white))) << row;
    EXPECT_FALSE(grid->model()->index(0, 1).data(Qt::BackgroundRole).isValid()) << "the counts stay on white";

    // `visualItemRect` gives viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(1)).center());
    const store::TeamRecord& t = store::Teams(store::Cursor().CurrentTeam);
    // With two equal colours the check below could not tell background and text swapped, so the
    // chosen team must have different ones.
    ASSERT_NE(BgrColor(t.HomeBackColor), BgrColor(t.HomeForeColor));
    const std::pair teamColours(BgrColor(t.HomeBackColor), BgrColor(t.HomeForeColor));
    for (int row : {0, 12}) EXPECT_EQ(colours(row), teamColours) << row;
  });
}

// A line chosen with the arrow keys shows its team, as a clicked one does.
TEST_F(TeamVsTeamWindowTest, HomeAndRoadRecordsByMonthShowsTheTeamTheKeysChoose) {
  store::Cursor().CurrentTeam = 0;
  OpenFromMenu("HomeAndRoadRecordsByMonthMenu", "Home And Road Records By Month", [&](QWidget* w) {
    auto* teams = Find<QListWidget>(w, "TeamList");
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_TRUE(teams && grid);
    const std::vector<int> listed = MonthRecordTeams();
    ASSERT_GT(listed.size(), 2u);
    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(1)).center());
    // Confirms that list lines follow the order of `MonthRecordTeams`, which the loop relies on to
    // look up the expected team by line.
    ASSERT_EQ(store::Cursor().CurrentTeam, listed[1]);
    for (const auto& [key, line] : {std::pair(Qt::Key_Down, 2), std::pair(Qt::Key_Up, 1), std::pair(Qt::Key_Up, 0)}) {
      QTest::keyClick(teams, key);
      EXPECT_EQ(teams->currentRow(), line);
      EXPECT_EQ(store::Cursor().CurrentTeam, listed[static_cast<std::size_t>(line)]) << line;
      EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
                std::string(store::Teams(listed[static_cast<std::size_t>(line)]).City.Raw()));
    }
  });
}

// Reports > League > "Home And Road Records By Month": a team picked from
// the list shows its record; "View/Print All" writes a block per team.
TEST_F(TeamVsTeamWindowTest, HomeAndRoadRecordsByMonth) {
  store::Cursor().CurrentTeam = 0;
  OpenFromMenu("HomeAndRoadRecordsByMonthMenu", "Home And Road Records By Month", [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "BBHomeAndRoadRecordsByMonth");
    EXPECT_EQ(w->windowTitle(), "Home And Road Records By Month");
    auto* teams = Find<QListWidget>(w, "TeamList");
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_TRUE(teams && grid);
    ASSERT_GT(teams->count(), 2);
    // "Team" is the heading while no team is shown; a shown team's city takes its place.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Team");
    Click(w, "ViewPrintCommand");
    EXPECT_TRUE(reports_.kinds.empty()) << "no team shown: a beep";

    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(1)).center());
    const int team = store::Cursor().CurrentTeam;
    ASSERT_NE(team, 0);
    EXPECT_EQ(platform::FromQString(teams->item(1)->text()), store::Teams(team).City.Str());
    int games = 0;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (store::HasStatus(g, 'P') && (g.VisitorTeam == team || g.HomeTeam == team)) ++games;
    }
    // Makes sure the total is compared with a real number of games and not with zero.
    ASSERT_GT(games, 0);
    EXPECT_EQ(At(grid, 12, 0), "Total");
    EXPECT_EQ(At(grid, 12, 1), std::to_string(games));
    zephra::test::SaveWindowShots(*w, "BBHomeAndRoadRecordsByMonth");

    Click(w, "ViewPrintCommand");
    ASSERT_EQ(reports_.kinds, std::vector<std::string>{"DATABASE"});
    ASSERT_GE(reports_.lines.size(), 3u);
    EXPECT_EQ(reports_.lines[0].size(), 118u);
    EXPECT_EQ(reports_.lines.back(), "");
    Click(w, "ViewPrintAllCommand");
    ASSERT_EQ(reports_.kinds.size(), 2u);
    // Each team's block has one line starting with "Total ", so counting those lines counts the
    // blocks.
    int blocks = 0;
    for (const std::string& line : reports_.lines) blocks += line.starts_with("Total ") ? 1 : 0;
    EXPECT_EQ(blocks, teams->count());
    // Printing all teams moves `CurrentTeam` along, and it ends on the last one in the list, not
    // on the team clicked before.
    EXPECT_EQ(platform::FromQString(teams->item(teams->count() - 1)->text()), store::Teams(store::Cursor().CurrentTeam).City.Str());
    // Back from the report the list is filled again with no line chosen, so
    // the line clicked before does not stand beside the last team's grid.
    EXPECT_TRUE(teams->selectedItems().isEmpty());
    EXPECT_EQ(teams->currentRow(), -1);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
              std::string(store::Teams(store::Cursor().CurrentTeam).City.Raw()));
    Click(w, "CancelCommand");
  });
}

}  // namespace
}  // namespace zephra::season
