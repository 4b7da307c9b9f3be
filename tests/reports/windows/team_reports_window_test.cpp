/*
 * Opens the team reports window from the main window's menu and checks its choices, sorting, CSV
 * export, look and layout. The fixture loads a demo league and plays a few scheduled days with a
 * fixed seed, so the grids have lines and the results repeat. A test shows and activates the main
 * window, then passes its checks to Open, which runs them inside the modal window and closes it
 * afterwards. Further modal windows, such as the player card or the file name window, need their
 * handlers registered inside those checks, before the click that opens them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/team/team_reports_state.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "season/autoplay/autoplay_run.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/background_texture.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// setCurrentIndex does not emit activated, which Qt sends only when a user picks an entry, so it
// is emitted by hand. A text missing from the list ends this helper before anything changes.
void Choose(QComboBox* list, const QString& text) {
  const int index = list->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The cells are turned into numbers because as text "9" would sort above "10".
std::vector<double> ColumnValues(QTableWidget* grid, int column) {
  std::vector<double> values;
  for (int r = 0; r < grid->rowCount(); ++r) values.push_back(store::Val(grid->item(r, column)->text().toStdString()));
  return values;
}

class TeamReportsWindowTest : public test::DataTreeTest {
 protected:
  // The order matters: the league is opened before its folder is noted as the recent one, and the
  // schedule is loaded before its first days are marked. The days must be marked and the seed set
  // before StartRun plays them.
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    // The main window opens the league last used: this one.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    // A few days played, so the replay set has lines.
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    ASSERT_GT(test::MarkFirstScheduledDays(5), 0);
    // A seed whose days leave one batter alone at the top of the column
    // sorted below, so the first row tells whether the sort survived.
    store::SeedRandom(145);
    season::StartRun();
    // Cleared so that the window does not open with a game under way.
    game::Game().GameInProgress = false;
  }

  // "Team Reports" of the main window's menu; `look` sees the window and
  // closes it with "Exit".
  void Open(shell::BBMAIN& main, const std::function<void(QWidget*)>& look) {
    // Stays false if no modal window appears or if a different one does, so the check after the
    // trigger covers both.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BBTEAMREPORTS";
      // A failing ASSERT inside look returns from look only. The Exit click still follows, so the
      // modal closes and the trigger below can return.
      look(window);
      QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    });
    Find<QAction>(&main, "TEAMREPORTS")->trigger();
    EXPECT_TRUE(opened);
  }
};

TEST_F(TeamReportsWindowTest, KindSortAndTeamSurviveTheCardAndAReopening) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  std::string team;
  Open(main, [&](QWidget* window) {
    auto* teams = Find<QListWidget>(window, "TeamList");
    ASSERT_GT(teams->count(), 2);
    // The second team is chosen rather than the first, so a fall back to the top of the list would
    // show in the later comparison.
    teams->setCurrentRow(1);
    team = teams->currentItem()->text().toStdString();
    EXPECT_FALSE(Find<QLabel>(window, "TeamLabel(0)")->text().isEmpty());
    Choose(Find<QComboBox>(window, "Zlist"), "Replay");
    Choose(Find<QComboBox>(window, "BattingList"), "L/R");
    auto* batters = Find<QTableWidget>(window, "BatterGrid");
    ASSERT_GT(batters->rowCount(), 3);
    EXPECT_EQ(batters->horizontalHeaderItem(1)->text(), " Avg/L");
    // Emitting the signal stands in for a mouse click on the heading of column 1.
    emit batters->horizontalHeader()->sectionClicked(1);
    const std::vector<double> sorted = ColumnValues(batters, 1);
    // Walking the values backwards in ascending order means the column descends, and equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
    const QString first = batters->item(0, 0)->text();

    bool card = false;
    // The card is modal over the reports window, so its handler is registered before the double
    // click and closes it again. The checks that follow look at what the window kept.
    platform::ActOnNextModal([&](QWidget* opened) {
      card = opened->objectName() == "BBPLAYER";
      opened->close();
    });
    emit batters->cellDoubleClicked(0, 0);
    EXPECT_TRUE(card);
    EXPECT_EQ(teams->currentItem()->text().toStdString(), team);
    EXPECT_EQ(Find<QComboBox>(window, "BattingList")->currentText(), "L/R");
    EXPECT_EQ(batters->item(0, 0)->text(), first);
  });
  EXPECT_EQ(store::Setup().TeamReportsBattingSort[2], 1);
  // Nothing is chosen this time, so the lists and the sort order can only come from what the first
  // opening left behind.
  Open(main, [&](QWidget* window) {
    EXPECT_EQ(Find<QComboBox>(window, "Zlist")->currentText(), "Replay");
    EXPECT_EQ(Find<QComboBox>(window, "BattingList")->currentText(), "L/R");
    const std::vector<double> sorted = ColumnValues(Find<QTableWidget>(window, "BatterGrid"), 1);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
  });
}

TEST_F(TeamReportsWindowTest, AllTeamsCsvHasOneHeadingThenEveryTeamInNumberOrder) {
  // Gathered in the order of kTeamNumbers; the last entry is the team the export has to end with.
  std::vector<int> inLeague;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) inLeague.push_back(t);
  }
  ASSERT_GT(inLeague.size(), 2u);
  bool saved = false;
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    Choose(Find<QComboBox>(window, "IncludeList"), "All Teams");
    // This handler runs inside the handler of Open, during the click on CsvCommand below. The
    // saved flag turns true only if the file name window has gone after its own save click.
    platform::ActOnNextModal([&](QWidget* csv) {
      Find<QLineEdit>(csv, "FileNameText")->setText("allteams");
      QTest::mouseClick(Find<QPushButton>(csv, "SAVECommand"), Qt::LeftButton);
      saved = !csv->isVisible();
    });
    QTest::mouseClick(Find<QPushButton>(window, "CsvCommand"), Qt::LeftButton);
    // The chosen team comes back after the export.
    EXPECT_EQ(store::Cursor().CurrentTeam, reports::TeamReports().TeamListNumbers.at(0));
  });
  ASSERT_TRUE(saved);
  std::istringstream text(test::ReadRaw(store::Folders().LeagueFolder / "allteams.csv"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find(',')), store::Teams(reports::TeamReports().TeamListNumbers.at(0)).City.Str())
      << "the heading row is the grid's";
  // Each row's player belongs to a team no lower than the row before's.
  store::ReadLeaguePlayers();
  int lastTeam = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i], lines[0]) << "one heading row";
    // The name cell "Last,First" is quoted for its comma.
    const std::string& line = lines[i];
    // A row starting with "Smith,Joe" in quotes gives from = 1 and a comma at 6, so the name is
    // the five characters of Smith. The first comma ends the last name even though the cell goes
    // on.
    const std::size_t from = line.starts_with('"') ? 1 : 0;
    const std::string name = line.substr(from, line.find(',') - from);
    int team = 0;
    for (int n = 1; n <= store::PlayerTables().LeaguePlayerCount && team == 0; ++n) {
      const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(n);
      const int club = store::ClubOfTeamNumber(p.Team);
      // Last names can be shared, so a namesake in a club below lastTeam is passed over and the
      // search goes on. If no player of that name is in lastTeam or a later club, team stays 0 and
      // the row fails.
      if (p.LastName.Str() == name && store::IsTeamNumber(club) && club >= lastTeam) team = club;
    }
    ASSERT_NE(team, 0) << lines[i];
    lastTeam = team;
  }
  // Reaching the highest team shows that the export did not stop early.
  EXPECT_EQ(lastTeam, inLeague.back());
}

// The window loads the program's texture behind it when it is first built.
TEST_F(TeamReportsWindowTest, TheWindowWearsTheBackgroundPicture) {
  // The picture has to be on disk before Open builds the window, because a window built earlier
  // would not pick it up.
  test::PlaceBackgroundTexture();
  // The window lives for the run once built: build it afresh here.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "BBTEAMREPORTS") delete top;
  }
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [](QWidget* window) {
    test::ExpectBackgroundTexture(window);
  });
}

// The team list wears the program's cream, as its other lists do.
TEST_F(TeamReportsWindowTest, TheTeamListWearsTheFormColour) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [](QWidget* window) {
    // Base is the palette role that item views paint behind their entries.
    const QColor base = Find<QListWidget>(window, "TeamList")->palette().color(QPalette::Base);
    EXPECT_EQ(base, QColor(245, 246, 219)) << base.name().toStdString();
  });
}

// The grids stand where the header's layout rules put them: the batters 0.7
// of the game list's heading under the list, each footer just under its
// grid, the pitchers 1.3 footer heights under the batters' footer.
TEST_F(TeamReportsWindowTest, TheGridsStandWhereTheLayoutRulesPutThem) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [](QWidget* window) {
    // The sums below use top() + height() because QRect::bottom() is one pixel less than that.
    const QRect list = Find<QWidget>(window, "BoxList")->geometry();
    const QRect heading = Find<QWidget>(window, "HeaderLabel")->geometry();
    const QRect batters = Find<QWidget>(window, "BatterGrid")->geometry();
    const QRect batterFooter = Find<QWidget>(window, "BatterFooterGrid")->geometry();
    const QRect pitchers = Find<QWidget>(window, "PitcherGrid")->geometry();
    const QRect pitcherFooter = Find<QWidget>(window, "PitcherFooterGrid")->geometry();
    const struct {
      const char* what;
      int top;
      double expected;
    } cases[] = {
        {"BatterGrid", batters.top(), list.top() + list.height() + 0.7 * heading.height()},
        {"BatterFooterGrid", batterFooter.top(), static_cast<double>(batters.top() + batters.height())},
        {"PitcherGrid", pitchers.top(), batterFooter.top() + 1.3 * batterFooter.height()},
        {"PitcherFooterGrid", pitcherFooter.top(), static_cast<double>(pitchers.top() + pitchers.height())},
    };
    // The rules give fractions while widgets stand on whole pixels: a heading 21 pixels high asks
    // for 14.7. The tolerance absorbs that rounding.
    for (const auto& c : cases) EXPECT_NEAR(c.top, c.expected, 1.5) << c.what;
    // The remaining grids share the batters' left edge and width exactly, with no tolerance.
    for (const QRect grid : {batterFooter, pitchers, pitcherFooter}) {
      EXPECT_EQ(grid.left(), batters.left());
      EXPECT_EQ(grid.width(), batters.width());
    }
  });
}

}  // namespace
}  // namespace zephra::reports
