/*
 * Drives the box search window as a user does: each test opens it from the menu, sets fields,
 * clicks buttons and reads the result grid. The checks run in a callback given to OpenFromMenu
 * while the window is up; what the window leaves behind, such as the saved qualifier, is checked
 * after the callback. The window's fields and the store outlive one opening, so the later tests
 * empty what they typed and put back the team names they change.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

#include <cmath>

#include "platform/qt/qt_text.h"
#include "postgame/state.h"
#include "season/windows/archive_window_test.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_file.h"
#include "support/windows/window_shot.h"

namespace zephra::season {
namespace {

using BoxSearchWindowTest = ArchiveWindowTest;

// Reads the model's text and not the painted cell, so it also works for column 0, which the window
// hides, and for rows scrolled out of view.
std::string At(const QTableView* grid, int row, int col) {
  return platform::FromQString(grid->model()->index(row, col).data().toString());
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the view. A
// hidden column has no rectangle to click, which is why the tests click column 2 and read column
// 0.
void ClickCell(QTableView* grid, int row, int col) {
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The headings are row 0 of a separate table above the grid, not the grid's own header, so a sort
// is asked for by clicking an item there.
void ClickHeading(QTableWidget* strip, int col) {
  QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualItemRect(strip->item(0, col)).center());
}

// Reports > Games > "Box Search": a home-run search lists the player lines
// with one, a heading click sorts them, "View/Print" writes the list, a
// row opens its box score; "Clear Filter" keeps the name, "Exit" keeps the
// qualification in the setup.
TEST_F(BoxSearchWindowTest, SearchSortPrintAndOpenAGame) {
  // The odd value must show as option 0, checked below. It also differs from the 1 chosen at the
  // end, so the last checks cannot pass on the starting value.
  store::Setup().BoxSearchQualifierOne = 2;  // not a choice: ALL
  store::Setup().GameLogSortChoice = 0;
  OpenFromMenu("BOXSEARCHMENU", "Box Search", [&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "BBBOXSEARCH");
    EXPECT_EQ(w->windowTitle(), "Zephra Baseball Box Search");
    auto* all = Find<QRadioButton>(w, "QualifierOption(0)");
    auto* teams = Find<QComboBox>(w, "TeamList");
    auto* view = Find<QComboBox>(w, "ViewList");
    auto* hr = Find<QLineEdit>(w, "HRText");
    auto* status = Find<QLabel>(w, "StatusText");
    auto* grid = Find<QTableView>(w, "Grid");
    auto* headings = Find<QTableWidget>(w, "HeaderGrid");
    // A failed ASSERT in here returns from the callback only, not from the test body. It also
    // keeps the lines below from using a null control.
    ASSERT_TRUE(all && teams && view && hr && status && grid && headings);
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(view->currentText(), "Batting");
    ASSERT_GT(teams->count(), 3);
    EXPECT_EQ(teams->itemText(0), "Any Team");
    EXPECT_TRUE(teams->itemText(1).startsWith("1 "));
    EXPECT_EQ(Find<QComboBox>(w, "PositionList")->currentText(), "All");
    // Nothing is chosen on opening, while "Clear Filter" later sets this list to "0"; the two
    // states are distinct.
    EXPECT_EQ(Find<QComboBox>(w, "MinimumGameLengthList")->currentIndex(), -1);

    // Nothing asked: refused.
    QTest::mouseClick(Find<QPushButton>(w, "OKCommand"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You Must Select At Least One Search Item!");
    EXPECT_EQ(dialogs_.shown[0].title, "You Must Select At Least One Search Item!");

    hr->setText("1");
    QTest::mouseClick(Find<QPushButton>(w, "OKCommand"), Qt::LeftButton);
    const int rows = grid->model()->rowCount();
    // More than three rows also means the status line must use the plural; the singular form is
    // allowed for in the pitching test.
    ASSERT_GT(rows, 3);
    EXPECT_EQ(platform::FromQString(status->text()), std::to_string(rows) + " Matches Found");
    EXPECT_EQ(platform::FromQString(headings->item(0, 9)->text()), "   HR");
    // The hidden column holds the game number. It is the key that ties a row to its box score, so
    // it must stay in the model though nobody sees it.
    EXPECT_TRUE(grid->isColumnHidden(0));
    for (int row = 0; row < rows; ++row) EXPECT_GE(store::Val(At(grid, row, 9)), 1) << row;
    // Newest game first.
    EXPECT_GE(store::Val(At(grid, 0, 0)), store::Val(At(grid, rows - 1, 0)));
    zephra::test::SaveWindowShots(*w, "BBBOXSEARCH");

    // Most at-bats first.
    ClickHeading(headings, 5);
    // Neighbours are compared with "at least", so ties pass: 5, 4, 4, 3 is in order.
    for (int row = 1; row < rows; ++row) EXPECT_GE(store::Val(At(grid, row - 1, 5)), store::Val(At(grid, row, 5)));

    QTest::mouseClick(Find<QPushButton>(w, "Command2"), Qt::LeftButton);
    ASSERT_EQ(reports_.kinds, std::vector<std::string>{"DATABASE"});
    // One heading line and then one line for each row: 12 rows print 13 lines.
    ASSERT_EQ(reports_.lines.size(), static_cast<std::size_t>(rows) + 1);
    EXPECT_TRUE(reports_.lines[0].starts_with("Date   Player"));

    // The first row opens its game's box score.
    const std::string game = At(grid, 0, 0);
    // The game number is read after the sort, which decides the game in row 0, and before the
    // click. A row of game 12 must load "BOX12".
    ClickCell(grid, 0, 2);
    // The recorded reports add up, so entry 0 is still the printed list and the box score is entry
    // 1.
    ASSERT_EQ(reports_.kinds.size(), 2u);
    EXPECT_EQ(reports_.kinds[1], "BOX");
    EXPECT_EQ(postgame::Box().BoxFileName, "BOX" + game);

    // "Clear Filter": the boxes empty, the name stays.
    Find<QLineEdit>(w, "FirstText")->setText("Somebody");
    Find<QLineEdit>(w, "OneTeamRunsText(1)")->setText("3");
    QTest::mouseClick(Find<QPushButton>(w, "CLEARCommand"), Qt::LeftButton);
    EXPECT_TRUE(hr->text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>(w, "OneTeamRunsText(1)")->text().isEmpty());
    EXPECT_EQ(Find<QLineEdit>(w, "FirstText")->text(), "Somebody");
    EXPECT_EQ(Find<QComboBox>(w, "MinimumGameLengthList")->currentText(), "0");
    EXPECT_EQ(grid->model()->rowCount(), rows) << "the list stays";

    // The choice is only set here; closing with Command1 must carry it into the setup, which is
    // checked after the callback.
    Find<QRadioButton>(w, "QualifierOption(1)")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_EQ(store::Setup().BoxSearchQualifierOne, 1);
  // The value in memory is overwritten before the reload, so the 1 seen next can only come from
  // the file.
  store::Setup().BoxSearchQualifierOne = 0;
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().BoxSearchQualifierOne, 1) << "written to the setup file";
}

// A pitching search by name: the pitcher's lines and their Total row; the
// Total row opens nothing.
TEST_F(BoxSearchWindowTest, PitchingLinesOfOnePlayerWithTheirTotal) {
  OpenFromMenu("BOXSEARCHMENU", "Box Search", [&](QWidget* w) {
    // The window keeps what an earlier search typed.
    Find<QLineEdit>(w, "FirstText")->clear();
    // A first search by innings alone finds some pitcher with a matching line, so the test needs
    // no fixed name from the league.
    Find<QComboBox>(w, "ViewList")->setCurrentIndex(1);
    Find<QLineEdit>(w, "IPText")->setText("5");
    QTest::mouseClick(Find<QPushButton>(w, "OKCommand"), Qt::LeftButton);
    auto* grid = Find<QTableView>(w, "Grid");
    ASSERT_GT(grid->model()->rowCount(), 1);
    const std::string name = At(grid, 0, 2);
    const store::LeaguePlayerTables& players = store::PlayerTables();
    std::string first, last;
    for (const store::PlayerRecord& p : players.Players) {
      // The grid shows the short name but the search fields take first and last name, so the
      // player table translates. Once last is filled, further players with the same short name are
      // passed over.
      if (p.ShortName.Str() == name && last.empty()) first = p.FirstName.Str(), last = p.LastName.Str();
    }
    ASSERT_FALSE(last.empty());
    Find<QLineEdit>(w, "FirstText")->setText(platform::ToQString(first));
    Find<QLineEdit>(w, "LastText")->setText(platform::ToQString(last));
    // The innings field still holds 5, so the Total covers the lines that pass both filters and
    // not the pitcher's whole season.
    QTest::mouseClick(Find<QPushButton>(w, "OKCommand"), Qt::LeftButton);
    const int rows = grid->model()->rowCount();
    ASSERT_GE(rows, 2) << first << " " << last << " " << name;
    EXPECT_EQ(At(grid, rows - 1, 1), "Total");
    // The Total row belongs to no game, so its hidden game number is empty.
    EXPECT_EQ(At(grid, rows - 1, 0), "");
    int outs = 0;
    // Stops one row early to leave the Total out of its own sum.
    for (int row = 0; row + 1 < rows; ++row) {
      EXPECT_EQ(At(grid, row, 2), name);
      const double ip = store::Val(At(grid, row, 5));
      // The digit after the point counts outs, not tenths: 7.1 is 7 * 3 + 1 = 22 outs. Rounding is
      // needed because 7.1 - 7 comes out just under 0.1, and cutting it off would lose the out.
      outs += static_cast<int>(ip) * 3 + static_cast<int>(std::lround((ip - static_cast<int>(ip)) * 10));
    }
    // Lines of 6.2 and 7.1 are 20 + 22 = 42 outs, shown as " 14.0" with its leading space.
    EXPECT_EQ(At(grid, rows - 1, 5), " " + std::to_string(outs / 3) + "." + std::to_string(outs % 3));
    EXPECT_EQ(platform::FromQString(Find<QLabel>(w, "StatusText")->text()),
              rows - 1 == 1 ? "1 Match Found" : std::to_string(rows - 1) + " Matches Found");
    zephra::test::SaveWindowShots(*w, "BBBOXSEARCH_pitching");
    ClickCell(grid, rows - 1, 2);
    EXPECT_TRUE(reports_.kinds.empty());
    // Emptied because a name or limit left here would narrow the search of a later opening.
    Find<QLineEdit>(w, "FirstText")->clear();
    Find<QLineEdit>(w, "LastText")->clear();
    Find<QLineEdit>(w, "IPText")->clear();
    Find<QComboBox>(w, "ViewList")->setCurrentIndex(0);
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  });
}

// Two teams of one city: "Team" lists them in the order the city sort's
// exchanges leave them, so its second entry of that city searches the
// higher-numbered team.
TEST_F(BoxSearchWindowTest, TeamsOfOneCityKeepTheCitySortsOrder) {
  std::vector<int> teams;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) teams.push_back(t);
  }
  // Two teams share city "B" and a third takes "A", so fewer than three cannot set up the case.
  ASSERT_GE(teams.size(), 3u);
  std::vector<std::string> cities;
  for (const int t : teams) cities.push_back(std::string(store::Teams(t).City.Raw()));
  // In number order: "B", "B", "A", then cities after them all.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Adding 100 keeps the numbers at three digits, so text order is number order: "C103" sorts
    // before "C110", while "C3" would sort after "C10".
    store::Teams(teams[i]).City.Set(i < 2 ? "B" : i == 2 ? "A" : "C" + std::to_string(100 + i));
    store::WriteTeamRecord(teams[i]);
  }
  const int first = teams[0], second = teams[1];
  OpenFromMenu("BOXSEARCHMENU", "Box Search", [&](QWidget* w) {
    auto* list = Find<QComboBox>(w, "TeamList");
    ASSERT_GT(list->count(), 5);
    // Both "B" entries read alike, so only the games found can tell which team each stands for.
    EXPECT_EQ(list->itemText(3).trimmed(), "A");
    EXPECT_EQ(list->itemText(4).trimmed(), "B");
    EXPECT_EQ(list->itemText(5).trimmed(), "B");
    // Entry 4 is the upper "B". Exchanging the first and third of B (first), B (second), A leaves
    // A, B (second), B (first), so this entry must search the second team.
    list->setCurrentIndex(4);
    Find<QLineEdit>(w, "ABText")->setText("1");
    QTest::mouseClick(Find<QPushButton>(w, "OKCommand"), Qt::LeftButton);
    auto* grid = Find<QTableView>(w, "Grid");
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 0);
    bool withoutFirst = false;
    for (int row = 0; row < rows; ++row) {
      // Game numbers start at 1 and GameScores at 0, so game 1 is element 0.
      const store::ScheduleRecord& game =
          store::League().GameScores[static_cast<std::size_t>(store::Val(At(grid, row, 0)) - 1)].Game;
      EXPECT_TRUE(game.VisitorTeam == second || game.HomeTeam == second) << row;
      // A game between the two "B" teams would pass the check above for either of them. At least
      // one row without the first team is needed to prove which one was searched.
      withoutFirst = withoutFirst || (game.VisitorTeam != first && game.HomeTeam != first);
    }
    EXPECT_TRUE(withoutFirst) << "the rows are the second team's";
    zephra::test::SaveWindowShots(*w, "BBBOXSEARCH_one_city");
    Find<QLineEdit>(w, "ABText")->clear();
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  });
  // Stands outside the callback, so the names are put back even when an ASSERT in there ends it
  // early.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    store::Teams(teams[i]).City.Set(cities[i]);
    store::WriteTeamRecord(teams[i]);
  }
}

}  // namespace
}  // namespace zephra::season
