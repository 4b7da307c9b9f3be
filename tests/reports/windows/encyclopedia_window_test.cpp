/*
 * Tests the encyclopedia window from the main window's button to its exit: searching, sorting,
 * menus, record books, reports, column widths and adding a league folder. The fixture writes three
 * batting seasons and makes the edition's note due; each test shows and activates the main window
 * before Open presses the button. Actions on a modal window are registered before the control that
 * opens it is used. Settings pass through the setup record, seasons through the encyclopedia's
 * files and reports through the report file, so the tests compare the window with what is stored
 * there. Signals that Qt sends only for a user's own choice are emitted by hand.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/encyclopedia/encyclopedia_window.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/basics/report_file.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_folder.h"
#include "support/windows/window_shot.h"

namespace zephra::reports {
namespace {

// Marks the test failed when the control is absent and still returns null, so a wrong name also
// breaks the caller's next use of it.
template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

std::vector<std::string> Items(QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// Compares the whole caption, so an entry that carries the encyclopedia's name, such as "Select A
// Year To Delete From 'Classic'", is found only while that name is current.
QAction* MenuEntry(QWidget* window, const QString& caption) {
  for (QAction* action : Find<QMenuBar>(window, "MenuBar")->findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  ADD_FAILURE() << "no menu entry " << caption.toStdString();
  return nullptr;
}

// All batters get the same 9 hits in 30 at-bats in both sets. Their order in a record book
// therefore depends on how ties are handled, not on the figures.
store::PlayerRecord Batter(const char* last, int season) {
  store::PlayerRecord p;
  p.LastName = last;
  p.FirstName = "Tom";
  p.Season = static_cast<std::int16_t>(season);
  p.Team = 5;
  p.TeamMigrated = 251;
  p.FranchiseCode = "NYY";
  for (int set = 1; set <= 2; ++set) {
    p.Batting(set, 2).AB = 30;
    p.Batting(set, 2).H = 9;
  }
  return p;
}

// The demo league open in the main window, and an encyclopedia "Classic"
// with three batting seasons.
class EncyclopediaWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::SetupRecord& setup = store::Setup();
    // Names all slots first, then gives slot 1 its own name. The window's list counts from 0, so
    // entry 1 there is slot 2.
    for (int k = 1; k <= store::kEncyclopediaSlots; ++k) setup.EncyclopediaNames[k] = "Encyclopedia " + std::to_string(k);
    setup.EncyclopediaNames[1] = "Classic";
    setup.CurrentEncyclopedia = 1;
    // With 0 stored, the edition's note is still due, and the tests count on seeing it at the
    // first activation.
    setup.EncyclopediaEditionSeen = 0;
    store::SaveSetupFile();
    // Has to follow the choice of encyclopedia above, because Add writes to the files of the
    // current one. The seasons become records 1 to 3 in this order.
    Add({Batter("Baker", 1927), Batter("Adams", 1925), Batter("Barnes", 1927)});
  }

  // Appends to what is already there, so a test can add seasons to the three from SetUp.
  static void Add(const std::vector<store::PlayerRecord>& seasons) {
    std::vector<store::PlayerSeasonEntry> entries;
    for (const store::PlayerRecord& p : seasons) entries.push_back({p, nullptr});
    store::AppendPlayerSeasons(*store::CurrentEncyclopediaFiles(), entries);
  }

  // The main window's "Encyclopedia" button; `look` sees the window and
  // leaves it with E&xit.
  void Open(shell::BBMAIN& main, const std::function<void(QWidget*)>& look) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BBENCYCLOPEDIA";
      look(window);
      // The picture is taken after `look`, so it shows the state the test left behind.
      zephra::test::SaveWindowShots(*window);
      QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    });
    Find<QAbstractButton>(&main, "MainCommand(10)")->click();
    EXPECT_TRUE(opened);
  }

  // Counts over the whole test, so a second showing of the same note turns 1 into 2.
  int Notes(const std::string& title) const {
    int count = 0;
    for (const auto& shown : dialogs_.shown) count += shown.title == title ? 1 : 0;
    return count;
  }
};

TEST_F(EncyclopediaWindowTest, SearchesTheSeasonsChosenInTheSeasonsList) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Baseball Encyclopedia");
    EXPECT_EQ(Find<QComboBox>(window, "EncyclopediaList")->currentText().trimmed(), "Classic");
    QListWidget* seasons = Find<QListWidget>(window, "SeasonsIncludedList");
    // The file holds 1927, 1925, 1927, but the list goes by year. The last line counts seasons,
    // not players: three players in two years give "All 2".
    EXPECT_EQ(Items(seasons), (std::vector<std::string>{"1925 (Players-1)", "1927 (Players-2)", "Seasons: All 2"}));
    seasons->setCurrentRow(1);
    // Selecting a row in code does not send itemClicked, which a real click would, so it is sent
    // by hand.
    emit seasons->itemClicked(seasons->item(1));
    // The click copies the entry's whole text into both year boxes and searches at once, with no
    // press of Refresh.
    EXPECT_EQ(Find<QLineEdit>(window, "FirstYearText")->text(), "1927 (Players-2)");
    EXPECT_EQ(Find<QLineEdit>(window, "LastYearText")->text(), "1927 (Players-2)");
    QTableView* grid = Find<QTableView>(window, "Grid");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Baker,Tom");
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Batting");
    EXPECT_EQ(Find<QLabel>(window, "RecordsFoundLabel")->text(), " 2 Records Found. ");
    // Heading clicks sort ascending, then descending.
    emit grid->horizontalHeader()->sectionClicked(0);
    // The list already began with Baker, so this check holds only together with the next one,
    // where the second click puts Barnes first.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Baker,Tom");
    emit grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Barnes,Tom");
    // A name and Refresh.
    Find<QLineEdit>(window, "LastText")->setText("bar");
    // The year boxes still hold 1927, so the search has Baker and Barnes to choose from. "bar"
    // fits Barnes whatever the case and leaves one record.
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(Find<QLabel>(window, "RecordsFoundLabel")->text(), " 1 Records Found. ");
  });
  // The first activation shows the edition's note; later ones do not.
  EXPECT_EQ(Notes("Did You Know?"), 1);
  EXPECT_EQ(Notes("Playoff Stats"), 0);
  // The search name is kept as it was typed, in lower case.
  EXPECT_EQ(store::Setup().EncyclopediaSearchLastName.Str(), "bar");
}

TEST_F(EncyclopediaWindowTest, MenusReachTheAddWindowAndNamesEditorAndTheChoiceIsKept) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    for (const auto& [caption, opened] : {std::pair{"Add League Folders To Encyclopedia", "BBENCYCLOPEDIAADD"},
                                          std::pair{"Encyclopedia Names", "BBEncEditNames"}}) {
      QString seen;
      // An action serves one modal window, so each pass of the loop registers its own before the
      // trigger.
      platform::ActOnNextModal([&seen](QWidget* child) {
        seen = child->objectName();
        child->close();
      });
      MenuEntry(window, caption)->trigger();
      EXPECT_EQ(seen, opened) << caption;
    }
    EXPECT_TRUE(MenuEntry(window, "Rebuild Career Encyclopedia For 'Classic'") != nullptr);

    // The current encyclopedia chosen again reads no league and writes no
    // rules, but lists the seasons afresh.
    store::League().LeagueRules.LeagueEncyclopedia = 7;
    // The 7 set above differs from the encyclopedia's number 1, so an unwanted write to the rules
    // would show. Cole's 1931 is a third year, which only a fresh reading of the file can count.
    Add({Batter("Cole", 1931)});
    QComboBox* list = Find<QComboBox>(window, "EncyclopediaList");
    // QComboBox sends activated only when a user chooses. It is emitted here because choosing the
    // current entry again would change no index.
    emit list->activated(0);
    EXPECT_EQ(store::League().LeagueRules.LeagueEncyclopedia, 7);
    EXPECT_EQ(Items(Find<QListWidget>(window, "SeasonsIncludedList")).back(), "Seasons: All 3");
    // Another one is written into the league's rules.
    emit list->activated(1);
    EXPECT_EQ(store::Setup().CurrentEncyclopedia, 2);
    EXPECT_EQ(store::League().LeagueRules.LeagueEncyclopedia, 2);
    // The second encyclopedia has no seasons yet, and an empty one is listed as "None".
    EXPECT_EQ(Items(Find<QListWidget>(window, "SeasonsIncludedList")), std::vector<std::string>{"None"});
    // Back to the first encyclopedia, whose career file the next steps check as number 1.
    emit list->activated(0);

    // Refresh with careers chosen builds a career file that is not current.
    ASSERT_NE(store::CareerFileCurrent(1), store::kCareerFileCurrentMark);
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(1);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    // Refresh has built the career file and marked it as current, which it was not just before.
    EXPECT_EQ(store::CareerFileCurrent(1), store::kCareerFileCurrentMark);
    EXPECT_EQ(dialogs_.shown.back().text, "Career Encyclopedia Updated!");
    // Goes back to seasons, so the later steps do not work on the career list.
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(0);

    QCheckBox* opening = Find<QCheckBox>(window, "OpeningCheck");
    opening->click();
    EXPECT_EQ(store::Setup().StartupScreenChoice, 6);
    // The second click must take the choice back to 0. The third leaves the box ticked, so the
    // window opened at the end has something to restore.
    opening->click();
    EXPECT_EQ(store::Setup().StartupScreenChoice, 0);
    opening->click();
    // These three values are looked for again in the new window after this one has been left
    // through its exit button.
    Find<QLineEdit>(window, "LastText")->setText("Bak");
    Find<QLineEdit>(window, "AbbrevText(6)")->setText("bos");
    Find<QComboBox>(window, "ReportList")->setCurrentIndex(1);
  });
  // Child windows were opened and closed in between, and the note must still have been shown just
  // once.
  EXPECT_EQ(Notes("Did You Know?"), 1);

  // A new window restores what E&xit stored.
  BBENCYCLOPEDIA again(nullptr);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(Find<QLineEdit>(&again, "LastText")->text(), "Bak");
  EXPECT_EQ(Find<QLineEdit>(&again, "AbbrevText(6)")->text(), "bos");
  EXPECT_EQ(Find<QComboBox>(&again, "ReportList")->currentText(), "Pitching");
  EXPECT_TRUE(Find<QCheckBox>(&again, "OpeningCheck")->isChecked());
  EXPECT_EQ(Notes("Did You Know?"), 1);
  again.hide();
}


// Keeps the kind and the lines of every report shown.
class RecordingReports : public ReportDisplay {
 public:
  // The last display installed receives the reports, so this object has to be created after
  // anything else that installs one. On destruction it leaves no display in place.
  RecordingReports() { InstallReportDisplay(this); }
  ~RecordingReports() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    std::vector<std::string> lines;
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    shown.push_back({Report().ReportKind, lines});
    // The pointer is noted while the report is being shown, since a look afterwards could not tell
    // whether it was busy then. Entries in `busy` and `shown` match by position.
    busy.push_back(QApplication::overrideCursor() != nullptr);
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
  std::vector<bool> busy;  // whether the busy pointer showed over each report
};

// The cells of a grid's column, its data rows from the top.
std::vector<std::string> Column(QTableView* grid, int col) {
  // Heading rows of the record books count as data rows here, so cell 0 may be a title such as
  // "Hits" followed by dashes.
  std::vector<std::string> cells;
  for (int r = 0; r < grid->model()->rowCount(); ++r) cells.push_back(grid->model()->index(r, col).data().toString().toStdString());
  return cells;
}

// An unknown caption leaves the tab as it was, and the closing check reports it. That check ends
// this helper only; the caller carries on.
void ChooseTab(QWidget* window, const QString& caption) {
  QTabWidget* tabs = Find<QTabWidget>(window, "EncTab");
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->tabText(i) == caption) tabs->setCurrentIndex(i);
  }
  ASSERT_EQ(tabs->tabText(tabs->currentIndex()), caption);
}

// One club season and one career in the encyclopedia's files, and reports
// shown in the program's own window; `realHits` the club's real hits.
void WriteClubAndCareer(std::int16_t realHits) {
  store::TeamRecord club;
  club.City = "Riverton";
  club.Abbreviation = "RIV";
  club.Season = 1927;
  club.InLeague = 1;
  club.Wins = 90;
  club.Losses = 64;
  // 1400 hits in 5000 at-bats make the .280 looked for in the team book. The braces also reset the
  // figures they do not name.
  store::TeamBatting(club, 2, 2) = {.AB = 5000, .H = 1400};
  store::TeamBatting(club, 2, 1).H = realHits;
  store::RecordFile(store::CurrentEncyclopediaFiles()->Teams, store::kTeamRecordLength).Write(1, club);
  store::CareerRecord career;
  career.FirstName = "Tom";
  career.LastName = "Adams";
  // 400 hits in 1200 at-bats make .333, and 1200 is above the 1000 at-bats the career average asks
  // for.
  career.AtBats = 1200;
  career.Hits = 400;
  store::RecordFile(store::CurrentEncyclopediaFiles()->Career, store::kCareerRecordLength).Write(1, career);
  store::Setup().ReportStyleChoice = 0;  // reports in the report window
  store::SaveSetupFile();
}

TEST_F(EncyclopediaWindowTest, RecordBookTabsFillTheirGridsAndViewPrintShowsTheirReports) {
  // The file now holds Baker, Adams, Barnes, Cole, Dunn and Ellis in that order, each with 9 hits.
  // The record book's rows depend on this order.
  Add({Batter("Cole", 1925), Batter("Dunn", 1925), Batter("Ellis", 1927)});
  // 1600 hits in 5000 at-bats would be .320, so finding .280 in the team book shows that these
  // hits were not used.
  WriteClubAndCareer(1600);  // real figures are not the book's
  shell::BBMAIN main;
  RecordingReports reports;  // after the main window's own display
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    QTableView* batting = Find<QTableView>(window, "RecordGrid(0)");
    Find<QComboBox>(window, "Zlist")->setCurrentIndex(1);
    ChooseTab(window, "Player-Records");
    EXPECT_EQ(batting->model()->headerData(1, Qt::Horizontal).toString(), "Player Batting");
    // "Records Max" starts at 3 of the six seasons of 9 hits: the last of
    // equal newcomers holds the last slot.
    std::vector<std::string> names = Column(batting, 1);
    // Stops before the iterator ranges below could run past the end of a short column.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "Hits " + std::string(99, '-'));
    // Baker and Adams keep the first two places. Barnes, Cole, Dunn and Ellis each take the third
    // in turn, and Ellis stays. The empty cell shows that the list ends after three.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 5),
              (std::vector<std::string>{"Tom Baker", "Tom Adams", "Tom Ellis", ""}));
    EXPECT_EQ(Column(batting, 0)[1], "9");
    EXPECT_TRUE(Find<QLabel>(window, "RecordsFoundLabel")->isHidden());

    // Five, saved, and used by the next build.
    QComboBox* max = Find<QComboBox>(window, "MaxRecordList");
    // Entry 4 stands for a maximum of 5. Setting the index does not send activated, which is what
    // saves the choice, so it is emitted as well.
    max->setCurrentIndex(4);
    emit max->activated(4);
    EXPECT_EQ(store::Setup().EncyclopediaMaxRecordChoice, 5);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    names = Column(batting, 1);
    // With five places Baker, Adams, Barnes and Cole fill the first four. Dunn takes the fifth and
    // then gives it up to Ellis.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 7),
              (std::vector<std::string>{"Tom Baker", "Tom Adams", "Tom Barnes", "Tom Cole", "Tom Ellis", ""}));

    // A seasons-list entry rebuilds the book for that season alone.
    QListWidget* seasons = Find<QListWidget>(window, "SeasonsIncludedList");
    // Row 0 is 1925, the season of Adams, Cole and Dunn. Three names fit within the five places,
    // so nobody is replaced and they stand in file order.
    seasons->setCurrentRow(0);
    emit seasons->itemClicked(seasons->item(0));
    names = Column(batting, 1);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 4),
              (std::vector<std::string>{"Tom Adams", "Tom Cole", "Tom Dunn"}));
    EXPECT_EQ(Column(batting, 3)[1], "1925");
    zephra::test::SaveWindowShots(*window, "player");

    // View/Print reports the book as the grid shows it. The report opens with its title, and the
    // first category heading is on its fourth line.
    QTest::mouseClick(Find<QPushButton>(window, "Command3"), Qt::LeftButton);
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].first, "DATA");
    EXPECT_EQ(reports.shown[0].second[0], "Replay Records");
    EXPECT_EQ(reports.shown[0].second[3].substr(0, 12), "------ Hits ");

    // The team book reads replay figures whatever the list showed.
    Find<QLineEdit>(window, "FirstYearText")->clear();
    // Both year boxes were filled with 1925 by the click on the seasons list. Left like that, they
    // would shut out the club, whose season is 1927.
    Find<QLineEdit>(window, "LastYearText")->clear();
    // Moves the list away from "Replay" first, so the check after the tab change proves that the
    // tab puts it back.
    Find<QComboBox>(window, "Zlist")->setCurrentIndex(0);
    ChooseTab(window, "Team-Records");
    EXPECT_EQ(Find<QComboBox>(window, "Zlist")->currentText(), "Replay");
    QTableView* teams = Find<QTableView>(window, "RecordGrid(3)");
    EXPECT_EQ(teams->model()->headerData(1, Qt::Horizontal).toString(), "Team Batting");
    // Row 0 is the category heading, so the club stands in row 1 with its average, name and
    // season.
    EXPECT_EQ(Column(teams, 0)[1], ".280");
    EXPECT_EQ(Column(teams, 1)[1], "Riverton");
    EXPECT_EQ(Column(teams, 2)[1], "1927");
    zephra::test::SaveWindowShots(*window, "team");
    QTest::mouseClick(Find<QPushButton>(window, "Command3"), Qt::LeftButton);
    ASSERT_EQ(reports.shown.size(), 2u);
    EXPECT_EQ(reports.shown[1].second[0].substr(0, 19), "       Team Batting");

    ChooseTab(window, "Career-Leaders");
    QTableView* leaders = Find<QTableView>(window, "CareerLeaderGrid(1)");
    EXPECT_EQ(leaders->model()->headerData(1, Qt::Horizontal).toString(), "Player Batting");
    // The heading names the minimum of 1000 at-bats. Tom Adams with 1200 qualifies and leads at
    // .333.
    EXPECT_EQ(Column(leaders, 1)[0], "Average(Min 1000 AB) " + std::string(99, '-'));
    EXPECT_EQ(Column(leaders, 0)[1], ".333");
    EXPECT_EQ(Column(leaders, 1)[1], "Tom Adams");
  });
}

// View/Print writes the grid's report under the busy pointer and shows it
// under the ordinary one.
TEST_F(EncyclopediaWindowTest, ViewPrintShowsTheGridReportsUnderTheOrdinaryPointer) {
  WriteClubAndCareer(0);
  shell::BBMAIN main;
  RecordingReports reports;  // after the main window's own display
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  // The first line of each report identifies it. Two tabs share "Replay Stats", so the count at
  // the end is needed to show that both wrote one.
  const struct {
    const char* tab;
    const char* firstLine;
  } kCases[] = {{"Player-Stats", "Replay Stats"},
                {"Team-Stats", "    Batting"},
                {"Career-Leaders", "Replay Stats"},
                {"Player-Records", "Replay Records"},
                {"Team-Records", "       Team Batting"}};
  Open(main, [&](QWidget* window) {
    Find<QComboBox>(window, "Zlist")->setCurrentIndex(1);
    for (const auto& c : kCases) {
      ChooseTab(window, c.tab);
      QTest::mouseClick(Find<QPushButton>(window, "Command3"), Qt::LeftButton);
      ASSERT_FALSE(reports.shown.empty()) << c.tab;
      // Only as many characters as the expected text has are compared, so whatever follows on the
      // line does not matter.
      EXPECT_EQ(reports.shown.back().second.at(0).substr(0, std::string(c.firstLine).size()), c.firstLine) << c.tab;
      EXPECT_FALSE(reports.busy.back()) << c.tab;
      // The pointer is looked at twice: while the report was shown, through `busy`, and here,
      // after View/Print has returned.
      EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.tab;
    }
  });
  // One report for each tab. A tab that showed none would otherwise pass on the report of the tab
  // before it.
  EXPECT_EQ(reports.shown.size(), std::size(kCases));
}

// Refresh widens the grid's columns by its font size over 9 points: not at
// the grids' own small print, by half again at 13.5 points.
TEST_F(EncyclopediaWindowTest, RefreshWidensTheColumnsForALargerGridFont) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    for (const QString& tab : {QString("Player-Stats"), QString("Team-Stats")}) {
      SCOPED_TRACE(tab.toStdString());
      ChooseTab(window, tab);
      QTableView* grid = Find<QTableView>(window, tab == "Player-Stats" ? "Grid" : "TeamGrid");
      // This Refresh puts the columns at their normal widths, which are then kept as the measure
      // for the other two.
      QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
      std::vector<int> design;
      for (int col = 0; col < grid->model()->columnCount(); ++col) design.push_back(grid->columnWidth(col));
      ASSERT_GE(design.size(), 4u);
      // A second Refresh with the same font must change nothing. Widths worked out from the
      // previous widths would drift here.
      QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
      for (int col = 0; col < grid->model()->columnCount(); ++col) {
        EXPECT_EQ(grid->columnWidth(col), design[static_cast<std::size_t>(col)]) << "small print, column " << col;
      }
      const QFont small = grid->font();
      QFont big = small;
      // 13.5 over 9 is 1.5, so a column 60 wide should become 90. The check allows 1 either way
      // because widths are whole pixels.
      big.setPointSizeF(13.5);
      grid->setFont(big);
      QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
      for (int col = 0; col < grid->model()->columnCount(); ++col) {
        EXPECT_NEAR(grid->columnWidth(col), 1.5 * design[static_cast<std::size_t>(col)], 1.0) << "column " << col;
      }
      grid->setFont(small);
    }
    ChooseTab(window, "Player-Stats");
  });
}

// The career list's fourth column sits as the name column did when the
// window was loaded; the season list sets it to the left.
TEST_F(EncyclopediaWindowTest, TheCareerListsFourthColumnTakesTheLoadedNameAlignment) {
  store::CareerRecord career;
  career.FirstName = "Tom";
  career.LastName = "Adams";
  career.CheckByte = 99;
  career.AtBats = 1200;
  career.Hits = 400;
  store::RecordFile(store::CurrentEncyclopediaFiles()->Career, store::kCareerRecordLength).Write(1, career);
  // Marks the career file as current, so that Refresh lists the career written above and does not
  // build a new file from the seasons.
  store::CareerFileCurrent(1) = store::kCareerFileCurrentMark;
  store::SaveSetupFile();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    QTableView* grid = Find<QTableView>(window, "Grid");
    const auto alignment = [grid](int col) { return grid->model()->index(0, col).data(Qt::TextAlignmentRole); };
    // Taken before any Refresh in this test, as the alignment the window was loaded with. The
    // career list is measured against it later.
    const QVariant name = alignment(0);
    ChooseTab(window, "Player-Stats");
    Find<QComboBox>(window, "ReportList")->setCurrentIndex(0);
    // Clears the search boxes, so that no stored filter can empty the list.
    QTest::mouseClick(Find<QPushButton>(window, "Command4"), Qt::LeftButton);  // Clear Filter
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    // With no rows the index would be invalid and the alignment an empty value, which would say
    // nothing about the column.
    ASSERT_GE(grid->model()->rowCount(), 1);
    // The season list has to come first: it sets the fourth column to the left, so the career list
    // must change it back and cannot pass by having left it alone.
    EXPECT_EQ(alignment(3).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(1);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    ASSERT_GE(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().left(5), "Adams");
    EXPECT_EQ(alignment(3), name);
    EXPECT_EQ(alignment(0), name);
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(0);
  });
}

// Emptying the encyclopedia before an add leaves no found seasons behind:
// the grid would show seasons that are gone, and "Delete Found Records"
// would mark the new file's records by the old numbers.
TEST_F(EncyclopediaWindowTest, AnAddThatEmptiesTheEncyclopediaFirstForgetsTheFoundSeasons) {
  test::SeasonFolder season(DataRoot() / "Seasons" / "League 1998", 1998);
  season.Club(1, "NEW", 90, 72);
  // Three new players match the three seasons found beforehand. Record numbers 1 to 3 are
  // therefore valid in the new file too, and a forgotten old list would hit these records.
  for (const char* last : {"Star", "Other", "Third"}) season.Player(last, "Sam", 1);
  // The folder must be on disk before the add window lists the league folders.
  season.Write();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    QTableView* grid = Find<QTableView>(window, "Grid");
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    // Confirms that there are found seasons to forget; without them the later checks would prove
    // nothing.
    ASSERT_EQ(grid->model()->rowCount(), 3);
    platform::ActOnNextModal([&](QWidget* add) {
      QLineEdit* drive = Find<QLineEdit>(add, "Drive1");
      drive->setText(QString::fromStdString(drive_.string()));
      // Setting text in code does not send editingFinished, so it is emitted to make the window
      // read the folders of the new drive.
      emit drive->editingFinished();
      QListWidget* folders = Find<QListWidget>(add, "FolderList");
      const QList<QListWidgetItem*> found = folders->findItems("League 1998", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found.front()->setSelected(true);
      Find<QCheckBox>(add, "PlayerDataCheck")->setChecked(true);
      Find<QCheckBox>(add, "DeleteCurrentEncyCheck")->setChecked(true);
      Find<QCheckBox>(add, "RebuildCareerEncCheck")->setChecked(false);
      // The first two answers let the run go ahead and empty the encyclopedia. The third declines
      // the career rebuild, which is asked about because its box is off.
      dialogs_.yesNoAnswers = {true, true, false};
      QTest::mouseClick(Find<QPushButton>(add, "Command1"), Qt::LeftButton);
      EXPECT_FALSE(add->isVisible());
    });
    MenuEntry(window, "Add League Folders To Encyclopedia")->trigger();
    // 1925 and 1927 are gone, so the old file was emptied before the new season was added.
    EXPECT_EQ(Items(Find<QListWidget>(window, "SeasonsIncludedList")),
              (std::vector<std::string>{"1998 (Players-3)", "Seasons: All 1"}));
    EXPECT_EQ(grid->model()->rowCount(), 0) << "the grid keeps only its heading row";
    // Two yes answers are ready, so if the command did go on to delete, nothing would hold it back
    // and the records checked below would show it.
    dialogs_.yesNoAnswers = {true, true};
    MenuEntry(window, "Delete Found Records")->trigger();
    EXPECT_EQ(dialogs_.shown.back().text, "No records found to delete!");
  });
  const store::RecordFile players(store::CurrentEncyclopediaFiles()->Players, store::kPlayerRecordLength);
  ASSERT_EQ(store::EncyclopediaRecordCount(players), 3);
  // Team 1 is the club the players were written with. A deletion would have set it to 0.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(players.Read<store::PlayerRecord>(n).Team, 1) << "record " << n << " is not marked deleted";
}

// An add run recounts its seasons and lets go of the chosen folders before
// it asks about the rebuild; the rebuild draws its percentages on the
// encyclopedia window's label while the add window's keeps "Rebuilding
// Career...".
TEST_F(EncyclopediaWindowTest, AnAddRecountsBeforeItsRebuildQuestionAndDrawsTheRebuildOnTheEncyclopediaWindow) {
  // The texts a label showed with.
  class ShownTexts : public QObject {
   public:
    // Notes the text at the moment the label appears, so the text has to be set before the label
    // is shown. The cast is sound because the filter is installed on a label only. Returning false
    // lets the event go on to the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show) texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
      return false;
    }
    std::vector<std::string> texts;
  };
  // What the add window shows at the rebuild question and at its end.
  class AddWatch : public test::RecordingDialogs {
   public:
    // Looks at the add window before the question is answered, because the answer starts the
    // rebuild and the window is closed by the end of the run.
    bool AskYesNoWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
      if (title == "Rebuild Career Encyclopedia?" && add != nullptr) {
        seasons = Items(add->findChild<QListWidget*>("SeasonsIncludedList"));
        chosen = add->findChild<QListWidget*>("FolderList")->selectedItems().size();
      }
      return RecordingDialogs::AskYesNoWith(icon, text, title);
    }
    void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
      if (text == "Career Encyclopedia Updated!" && add != nullptr) {
        auto* label = add->findChild<QLabel*>("PleaseWaitLabel");
        // A hidden label is recorded as "(hidden)", so that old text on a label nobody can see
        // does not count as shown.
        line = label->isVisible() ? label->text().toStdString() : "(hidden)";
      }
      RecordingDialogs::ShowMessageWith(icon, text, title);
    }
    // Null until the add window is open, and the overrides then take no samples.
    QWidget* add = nullptr;
    std::vector<std::string> seasons;
    // A selection can never have -1 entries. If the question were not asked, the value would stay
    // and the check for 0 would fail.
    qsizetype chosen = -1;
    std::string line;
  };
  test::SeasonFolder season(DataRoot() / "Seasons" / "League 1998", 1998);
  season.Club(1, "NEW", 90, 72);
  season.Player("Star", "Sam", 1);
  season.Write();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  // The run's questions go to this recorder, so the answers are queued on it and not on the
  // fixture's dialogs_.
  AddWatch watch;
  ShownTexts shown;
  Open(main, [&](QWidget* window) {
    QLabel* label = Find<QLabel>(window, "PleaseWaitLabel");
    // Watches the label in the encyclopedia window, not the one of the same name in the add
    // window.
    label->installEventFilter(&shown);
    platform::ActOnNextModal([&](QWidget* add) {
      QLineEdit* drive = Find<QLineEdit>(add, "Drive1");
      drive->setText(QString::fromStdString(drive_.string()));
      emit drive->editingFinished();
      const QList<QListWidgetItem*> found =
          Find<QListWidget>(add, "FolderList")->findItems("League 1998", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found.front()->setSelected(true);
      Find<QCheckBox>(add, "PlayerDataCheck")->setChecked(true);
      Find<QCheckBox>(add, "DeleteCurrentEncyCheck")->setChecked(true);
      Find<QCheckBox>(add, "RebuildCareerEncCheck")->setChecked(false);
      // Has to be set before the run starts, or the question and the closing message would find no
      // window to look at.
      watch.add = add;
      // The third yes accepts the rebuild, whose progress this test is about.
      watch.yesNoAnswers = {true, true, true};
      QTest::mouseClick(Find<QPushButton>(add, "Command1"), Qt::LeftButton);
      EXPECT_FALSE(add->isVisible());
    });
    MenuEntry(window, "Add League Folders To Encyclopedia")->trigger();
    // The label must be hidden again once the rebuild is over.
    EXPECT_FALSE(label->isVisible());
    label->removeEventFilter(&shown);
  });
  // The list already showed the new season while the question was open, so the recount came before
  // it.
  EXPECT_EQ(watch.seasons, (std::vector<std::string>{"1998 (Players-1)", "Seasons: All 1"}));
  // No folder was selected any more when the question came up, although one had been chosen for
  // the run.
  EXPECT_EQ(watch.chosen, 0);
  EXPECT_EQ(watch.line, "Rebuilding Career...");
  // Needed before front(), which must not be called on an empty list.
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts.front(), "Building career database, please wait..");
}

TEST_F(EncyclopediaWindowTest, TheEditionsNoteComesWithTheStopSign) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  // Nothing is done in the window: opening it is enough to bring up the note.
  Open(main, [](QWidget*) {});
  // Without a note the loop below would compare nothing and the test would still pass.
  ASSERT_EQ(Notes("Did You Know?"), 1);
  for (const auto& shown : dialogs_.shown) {
    if (shown.title == "Did You Know?") {
      EXPECT_EQ(shown.icon, platform::DialogIcon::Critical);
    }
  }
}

// Closing a window the encyclopedia window opened activates it again: the
// record books it showed are emptied.
TEST_F(EncyclopediaWindowTest, ClosingAnEditorOrTheYearDeletionEmptiesTheRecordBooks) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  Open(main, [&](QWidget* window) {
    QTableView* batting = Find<QTableView>(window, "RecordGrid(0)");
    for (const char* caption : {"Encyclopedia Team Abbreviations", "Encyclopedia Player Names",
                                "Select A Year To Delete From 'Classic'"}) {
      // Goes to another tab first. Choosing the tab that is already current sends no change, so
      // the book emptied in the previous pass would not be filled again.
      ChooseTab(window, "Team-Stats");
      ChooseTab(window, "Player-Records");
      // The book must hold rows here, or finding it empty afterwards would mean nothing.
      ASSERT_GT(batting->model()->rowCount(), 0) << caption;
      // The window is closed without any edit, so it is the return to the encyclopedia window, not
      // changed data, that empties the book.
      platform::ActOnNextModal([](QWidget* child) { child->close(); });
      MenuEntry(window, caption)->trigger();
      EXPECT_EQ(batting->model()->rowCount(), 0) << caption;
    }
  });
}

}  // namespace
}  // namespace zephra::reports
