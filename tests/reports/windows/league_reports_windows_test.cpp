/*
 * Tests of the league report windows: team comparison, record editor, quick report and website
 * builder. The fixture simulates a few days of the demo league from a fixed seed and shows the
 * main window; each window test then triggers a menu entry through Open and works the controls in
 * a callback while the modal is up. Results are checked on the controls, in the recorded message
 * boxes and in the files written to the league folder. The website tests also read the generated
 * pages back and compare column positions as text. A separate test without the fixture checks the
 * start size arithmetic.
 */
#include <QAction>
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

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/text_helpers.h"
#include "reports/league/team_compare.h"
#include "reports/windows/league/league_reports_window.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/record_book.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/numbers.h"
#include "store/basics/report_file.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/passing_file_layer.h"
#include "support/recording/pointer_noting_dialogs.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/window_shot.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;

// A missing control is reported by name and comes back as null. The callers use the pointer
// directly, so the name given has to match the control's object name.
template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// Picks an entry as a user would. Qt sends activated for user choices and not for setCurrentIndex,
// so it is emitted by hand for handlers that listen to it. A text that isn't in the list gives -1
// and ends the function before the selection changes.
void Choose(QComboBox* list, const QString& text) {
  const int index = list->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The shipped demo league a few days into its season, behind the main window.
class LeagueReportsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // The days must be marked and the seed set before StartRun, which plays them. A failure here
    // skips the test body.
    ASSERT_GT(test::MarkFirstScheduledDays(3), 0);
    store::SeedRandom(145);
    season::StartRun();
    game::Game().GameInProgress = false;
    // main_ is built together with the fixture, before SetUp runs, but is shown here, after the
    // days have been played.
    main_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
    shell::ActivateBBMAIN();
  }

  // The main window's entry `entry`; `look` sees the window it opens.
  void Open(const char* entry, const char* window, const std::function<void(QWidget*)>& look) {
    // Stays false if no modal appears or if one with another object name does. `look` runs in
    // either case, so a wrong window also shows up as missing controls.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = shown->objectName() == window;
      look(shown);
      // A window that `look` left open is hidden here, since trigger() below doesn't return while
      // the modal is up.
      if (shown->isVisible()) shown->hide();
    });
    Find<QAction>(&main_, entry)->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  // Counts the team slots whose InLeague is 1, each comparison adding 0 or 1. Tests take the
  // expected number of rows and pages from the league data this way instead of a fixed figure.
  static int LeagueTeamCount() {
    int n = 0;
    for (int t : store::kTeamNumbers) n += store::Teams(t).InLeague == 1;
    return n;
  }

  // Declared before main_, so the recorder exists when the main window is built and outlives it.
  test::RecordingDialogs dialogs_;
  shell::BBMAIN main_;
};

// The window opens at 0.94 of the screen's height in its design's
// proportion, below the design size too, and at the design size where that
// would be wider than the screen.
TEST(LeagueReportsStartSizeTest, TheScreensShareInTheDesignsProportion) {
  struct Case {
    QSize screen, size;
  };
  // Both sides are cut to whole pixels, height first. For 1000x680 the height is 680 x 0.94 = 639
  // and the width 639 x 1000 / 680 = 939. For 1024x768 the height would be 721 and the width 1060,
  // more than the screen's 1024, so the design size of 1000x680 is used.
  const Case cases[] = {
      {{1000, 680}, {939, 639}},
      {{1920, 1080}, {1492, 1015}},
      {{1024, 768}, {1000, 680}},
      {{800, 600}, {1000, 680}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueReportsStartSize(c.screen), c.size) << c.screen.width() << "x" << c.screen.height();
  }
}

// "Team Compare": one row per team; real pitching hides the starter and
// reliever columns; a heading click sorts; "Exit" hides the window.
TEST_F(LeagueReportsWindowTest, TeamCompareShowsEveryTeamAndSortsOnAClick) {
  Open("TeamCompareMenu", "BBLEAGUEreports", [&](QWidget* window) {
    auto* grid = Find<QTableWidget>(window, "Grid");
    EXPECT_EQ(grid->rowCount(), LeagueTeamCount());
    EXPECT_EQ(Find<QTableWidget>(window, "FooterGrid")->item(0, 0)->text(), "Average");
    Choose(Find<QComboBox>(window, "ReportList"), "Pitching");
    Choose(Find<QComboBox>(window, "Zlist"), "Real Stats");
    const int eraSp = 21;
    // The heading is checked first, so the hidden-column test can't pass on a different column
    // that happens to sit at this index.
    EXPECT_EQ(grid->horizontalHeaderItem(eraSp)->text().trimmed(), "ERA-SP");
    EXPECT_TRUE(grid->isColumnHidden(eraSp));
    // Emitting the signal reaches the click handler without working out where the heading is on
    // the screen.
    emit grid->horizontalHeader()->sectionClicked(2);
    std::vector<double> games;
    // The cells hold text, so they are turned into numbers before the order is checked. One click
    // gives ascending order, and ties are allowed.
    for (int r = 0; r < grid->rowCount(); ++r) games.push_back(store::Val(grid->item(r, 2)->text().toStdString()));
    EXPECT_TRUE(std::is_sorted(games.begin(), games.end()));
    Choose(Find<QComboBox>(window, "ReportList"), "Batting+");
    // Choosing "Batting+" puts the second list back from "Real Stats" to "Replay Stats".
    EXPECT_EQ(Find<QComboBox>(window, "Zlist")->currentText(), "Replay Stats");
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
}

// The comparison grid ends at its right edge at any window size, and each
// city shows whole on one line without its record's padding.
TEST_F(LeagueReportsWindowTest, TeamCompareColumnsFillTheGridAndCitiesStayWhole) {
  Open("TeamCompareMenu", "BBLEAGUEreports", [&](QWidget* window) {
    auto* grid = Find<QTableWidget>(window, "Grid");
    auto* footer = Find<QTableWidget>(window, "FooterGrid");
    EXPECT_FALSE(grid->wordWrap());
    // Kept so that the window shots at the end are taken at the size the window opened with.
    const QSize own = window->size();
    for (const char* kind : {"Batting", "Batting+", "Pitching", "Fielding"}) {
      // Each of the four reports is laid out at three sizes, because the report decides which
      // columns are hidden and the size how much width they share.
      for (const QSize size : {own, QSize(1024, 768), QSize(1400, 900)}) {
        Choose(Find<QComboBox>(window, "ReportList"), kind);
        window->resize(size);
        // Lets pending resize and layout events be handled before the column widths are read.
        QApplication::processEvents();
        int shown = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
          if (grid->isColumnHidden(c)) continue;
          shown += grid->columnWidth(c);
          // The footer is a table of its own, so its averages line up with the grid only if each
          // shown column has the same width in both.
          EXPECT_EQ(footer->columnWidth(c), grid->columnWidth(c)) << kind << " column " << c;
        }
        // Equality rules out both an empty strip at the right and columns running past the edge.
        EXPECT_EQ(shown, grid->viewport()->width()) << kind << " at " << size.width();
        int widest = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
          const QString city = grid->item(r, 0)->text();
          EXPECT_EQ(city, city.trimmed()) << kind;
          widest = std::max(widest, grid->fontMetrics().horizontalAdvance(city));
        }
        // Strictly wider than the longest city in pixels, which leaves some room around the text.
        EXPECT_GT(grid->columnWidth(0), widest) << kind;
      }
    }
    Choose(Find<QComboBox>(window, "ReportList"), "Batting");
    window->resize(own);
    test::SaveWindowShots(*window);
  });
}

// "League Records": an earned run average typed as 2.48 is saved and shows
// again; "All-Time Records" names its book and "Cancel" asks first.
TEST_F(LeagueReportsWindowTest, RecordEditorSavesTheLeagueBook) {
  Open("EditLeagueRecords", "BBEditRecords", [&](QWidget* window) {
    EXPECT_EQ(Find<QLabel>(window, "RecordDirLabel")->text(), "League Records");
    auto* list = Find<QListWidget>(window, "RecordList");
    EXPECT_FALSE(list->findItems("Team: ", Qt::MatchStartsWith).isEmpty());
    // Row 0 is the record edited here and read back below, so both openings select the same row.
    list->setCurrentRow(0);
    EXPECT_EQ(Find<QLabel>(window, "RecordLabel")->text(), list->item(0)->text());
    auto* value = Find<QLineEdit>(window, "StatText(6)");
    EXPECT_EQ(value->maxLength(), 6);
    // Typed keys would otherwise be added to the old value, and the field takes six characters at
    // most.
    value->clear();
    QTest::keyClicks(value, "77");
    auto* holder = Find<QLineEdit>(window, "PlayerText(6)");
    holder->clear();
    QTest::keyClicks(holder, "Al Ames");
    QTest::mouseClick(Find<QPushButton>(window, "SaveCommand"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_TRUE(fs::exists(store::Folders().LeagueFolder / store::kRecordBookFile));
  // Reading the fields in a second opening shows that the saved values are the ones the editor
  // presents again.
  Open("EditLeagueRecords", "BBEditRecords", [&](QWidget* window) {
    Find<QListWidget>(window, "RecordList")->setCurrentRow(0);
    EXPECT_EQ(Find<QLineEdit>(window, "StatText(6)")->text(), "77");
    EXPECT_EQ(Find<QLineEdit>(window, "PlayerText(6)")->text(), "Al Ames");
    QTest::mouseClick(Find<QPushButton>(window, "SaveCommand"), Qt::LeftButton);
  });
  // Drops earlier messages so that the count of two below covers this part alone.
  dialogs_.shown.clear();
  // The first Cancel is answered no and the window stays; the second is answered yes and it
  // closes. Two questions are therefore expected.
  dialogs_.yesNoAnswers = {false, true};
  Open("EditAllTimeRecords", "BBEditRecords", [&](QWidget* window) {
    EXPECT_EQ(Find<QLabel>(window, "RecordDirLabel")->text(), "All-Time Records");
    Find<QListWidget>(window, "RecordList")->setCurrentRow(0);
    test::SaveWindowShots(*window, "AllTime");
    QTest::mouseClick(Find<QPushButton>(window, "CancelCommand"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(Find<QPushButton>(window, "CancelCommand"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Exit without saving?");
}

// "Quick League Report": no league ticked is refused; a ticked league
// builds the report.
TEST_F(LeagueReportsWindowTest, QuickReportNeedsALeagueAndShowsTheReport) {
  dialogs_.shown.clear();
  Open("QuickLeagueReportMenu", "BBQuickLeagueReport", [&](QWidget* window) {
    EXPECT_FALSE(Find<QCheckBox>(window, "LeagueCheck(1)")->text().isEmpty());
    EXPECT_EQ(Find<QCheckBox>(window, "LeagueCheck(3)")->text(), "Both Combined");
    // Clicked with no league ticked. The window stays open after the message, so the same button
    // can be tried again below.
    QTest::mouseClick(Find<QPushButton>(window, "ViewReportCommand"), Qt::LeftButton);
    // back() on an empty vector is undefined, so the callback stops here if no message came.
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "You must select at least one league!");
    Find<QCheckBox>(window, "LeagueCheck(3)")->setChecked(true);
    Find<QCheckBox>(window, "PreviousDayScoresCheck")->setChecked(true);
    Find<QCheckBox>(window, "StandingsCheck")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(window, "ViewReportCommand"), Qt::LeftButton);
    std::vector<std::string> lines;
    // The report is read from its file in the league folder while the window is still open.
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(" Results"); }),
              lines.end());
    QTest::mouseClick(Find<QPushButton>(window, "CancelCommand"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
}

std::vector<std::string> PageLines(const fs::path& page) {
  std::vector<std::string> lines;
  store::AppendTextFileLines(page, lines);
  return lines;
}

// The files the page's links name; a link's target may start the next line.
std::vector<std::string> LinkTargets(const fs::path& page) {
  // The lines are joined with newlines so that a link broken after "<A HREF=" can be followed onto
  // the next line.
  std::string text;
  for (const std::string& line : PageLines(page)) text += line + "\n";
  std::vector<std::string> targets;
  for (std::size_t at = text.find("<A HREF="); at != std::string::npos; at = text.find("<A HREF=", at + 1)) {
    // The tag text is 8 characters long. Blanks and line breaks after it are skipped, and the
    // target runs up to the next '>': "<A HREF=", a newline and "a.htm>" give "a.htm".
    std::size_t from = at + 8;
    while (from < text.size() && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    targets.push_back(text.substr(from, text.find('>', from) - from));
  }
  return targets;
}

// Where each blank-separated figure of a line ends, from column 19 on.
std::vector<std::size_t> FigureEnds(const std::string& line) {
  // Ends are compared because right-aligned figures of different lengths share their last column,
  // not their first. If column 19 onward reads "  12   345", the ends are 22 and 28. A line of 19
  // characters or fewer gives an empty list.
  std::vector<std::size_t> ends;
  for (std::size_t i = 19; i < line.size(); ++i) {
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i);
  }
  return ends;
}

// "Create Website" with every page and the last ten games: the index links
// every page written, each team page's totals stand under their columns,
// and the user is told where the site's start page is.
TEST_F(LeagueReportsWindowTest, CreateWebsiteLinksEveryPageFromTheIndex) {
  Open("CREATEWEBSITE", "BBCREATEWEBSITE", [&](QWidget* window) {
    EXPECT_EQ(Find<QComboBox>(window, "GameList")->currentText(), "None");
    for (const char* check : {"RecordsCheck", "BattingLeadersCheck", "PitchingLeadersCheck", "TeamComparisonChartsCheck",
                              "InjuryReportCheck", "AllStarVotingCheck", "TeamPagesCheck", "SkedCheck"}) {
      Find<QCheckBox>(window, check)->setChecked(true);
    }
    Choose(Find<QComboBox>(window, "GameList"), "Last 10");
    test::SaveWindowShots(*window, "CreateWebsite");
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
  const fs::path site = store::Folders().LeagueFolder / "WEBSITE";
  // Guards the back() calls that follow.
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Website finished!\r\n\r\n" + (site / "index.htm").string());
  EXPECT_EQ(dialogs_.shown.back().title, "Website finished!");
  // With ZEPHRA_SHOT set the site is copied there, to be looked at.
  if (const char* shots = std::getenv("ZEPHRA_SHOT"); shots != nullptr) {
    fs::copy(site, fs::path(shots) / "site", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  std::vector<std::string> pages;
  for (const auto& entry : fs::directory_iterator(site)) pages.push_back(entry.path().filename().string());
  // The index holds the links and isn't expected to link itself, so it is left out of the
  // comparison.
  pages.erase(std::find(pages.begin(), pages.end(), "index.htm"));
  std::vector<std::string> linked = LinkTargets(site / "index.htm");
  // Directory order is unspecified and links follow the page's layout, so both lists are sorted.
  // Comparing whole lists also catches a page that is linked twice.
  std::ranges::sort(pages);
  std::ranges::sort(linked);
  EXPECT_EQ(linked, pages) << "every page written is linked, and every link names a page";
  int teamPages = 0;
  int boxPages = 0;
  for (const std::string& page : pages) {
    teamPages += page.starts_with("teampage");
    boxPages += page.starts_with("box");
  }
  EXPECT_EQ(teamPages, LeagueTeamCount());
  // "Last 10" is an upper limit: with fewer scored games than ten there is one box page per game.
  EXPECT_EQ(boxPages, std::min(10, store::League().GameScoreCount));
  // At least six pages must be neither team pages nor box pages.
  EXPECT_GE(pages.size(), 6u + static_cast<std::size_t>(teamPages + boxPages));

  for (const std::string& page : pages) {
    if (!page.starts_with("teampage")) continue;
    const std::vector<std::string> lines = PageLines(site / page);
    const auto body = std::ranges::find_if(lines, [](const std::string& l) { return l.starts_with("<BASEFONT"); });
    ASSERT_NE(body, lines.end()) << page;
    // The batters' heading opens the text; the pitchers' follows the
    // batters' totals; each totals line begins with 19 blanks.
    std::vector<std::string>::const_iterator heading = body + 1;
    // On the first pass the heading is the line after the one with <BASEFONT; on the second it is
    // the line after the batting totals.
    for (const char* grid : {"batting", "pitching"}) {
      const auto totals = std::find_if(heading + 1, lines.end(), [](const std::string& l) {
        // A blank line gives npos, which would pass as 19 or more, so it is ruled out separately.
        const std::size_t first = l.find_first_not_of(' ');
        return first != std::string::npos && first >= 19;
      });
      ASSERT_NE(totals, lines.end()) << page << " " << grid;
      // Both lines must have the same number of figures, ending in the same columns.
      EXPECT_EQ(FigureEnds(*totals), FigureEnds(*heading)) << page << " " << grid << "\n" << *heading << "\n" << *totals;
      heading = totals + 1;
    }
  }
  // Each box page's pitching totals stand under their columns, as in the box
  // score: the innings pitched under "IP".
  int totalsSeen = 0;
  for (const std::string& page : pages) {
    if (!page.starts_with("box")) continue;
    const std::vector<std::string> lines = PageLines(site / page);
    for (auto heading = lines.begin(); heading != lines.end(); ++heading) {
      const std::size_t ip = heading->find("   IP  H  R ER");
      if (ip == std::string::npos) continue;
      // Starts on the line below the heading and moves down until the next line is blank or the
      // page ends, stopping on the table's last line, its totals.
      auto totals = heading + 1;
      while (totals + 1 != lines.end() && !platform::Trimmed(*(totals + 1)).empty()) ++totals;
      const std::size_t first = totals->find_first_not_of(' ');
      ASSERT_NE(first, std::string::npos) << page;
      // "   IP" fills five columns, ip to ip + 4, so the first blank after an innings figure set
      // under it is at ip + 5. With ip at 20, the P and the figure's last character are both in
      // column 24.
      EXPECT_EQ(totals->find(' ', first), ip + 5) << page << "\n" << *heading << "\n" << *totals;
      ++totalsSeen;
    }
  }
  // Two pitching tables are expected on each box page. The count also fails if a heading was never
  // found, in which case the loop above would have checked nothing.
  EXPECT_EQ(totalsSeen, 2 * boxPages);
}

// The pointer shows busy from the first page written through the closing
// message, and is the ordinary one once the window has gone.
TEST_F(LeagueReportsWindowTest, CreateWebsiteShowsTheBusyPointerWhileItWrites) {
  // Stands in the file layer while it lives, passing each write on to the disk. It looks at the
  // pointer from inside the write of index.htm, because by the time Open returns the busy pointer
  // is gone.
  struct PointerProbe : test::PassingFileLayer {
    PointerProbe() { store::InstallFileLayer(this); }
    ~PointerProbe() override { store::InstallFileLayer(nullptr); }
    void Replace(const fs::path& p, std::span<const std::uint8_t> bytes) override {
      // overrideCursor() is null when no override is set, so non-null means the busy pointer is
      // showing.
      if (p.filename() == "index.htm") busyOverIndex = QApplication::overrideCursor() != nullptr;
      disk_.Replace(p, bytes);
    }
    bool busyOverIndex = false;
  } probe;
  test::PointerNotingDialogs dialogs;
  Open("CREATEWEBSITE", "BBCREATEWEBSITE", [&](QWidget* window) {
    Find<QCheckBox>(window, "TeamPagesCheck")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
  });
  const fs::path index = store::Folders().LeagueFolder / "WEBSITE" / "index.htm";
  EXPECT_TRUE(probe.busyOverIndex);
  // Comparing the whole map demands this one message and no other, shown with the pointer still
  // busy.
  EXPECT_EQ(dialogs.busyOver, (std::map<std::string, bool>{{"Website finished!\r\n\r\n" + index.string(), true}}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The fixture's recorder is put back before the local `dialogs` goes out of scope.
  platform::InstallDialogs(&dialogs_);
}

}  // namespace
}  // namespace zephra::reports
