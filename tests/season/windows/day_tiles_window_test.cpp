/*
 * Opens the scheduled-games window on the demo league and measures what its tiles draw, before and
 * after a day is played. Each test hands ActOnNextModal a callback, then triggers the menu action;
 * the callback resizes the window, walks the tiles by index and hides the window at the end. To
 * play a day it clicks the play button, stops the timer and calls the timer's handler itself.
 * Counts made in the callback are checked after it, so a window that never opened or showed no
 * tiles fails the test.
 */
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "season/state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "season/windows/autoplay/fitted_tile_texts.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/shown_boxes.h"
#include "support/windows/text_shown_whole.h"
#include "support/windows/window_shot.h"

// The day view of Play > "Scheduled League Game" after a day is played, at a
// screen's size: every tile shows both scores and its whole result lines,
// none of it under the tile's buttons.
namespace zephra::season {
namespace {

// Gives each test a freshly opened demo league, and shares the helpers that widen the club
// records, check the tiles' names and records, and look up a told message.
class DayTilesWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // Shell and season state are global to the program, so they are reset both before and after a
    // test to keep one test's day out of the next.
    shell::ResetShellState();
    ResetSeasonState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    // Comes after the league is opened, because it takes the folder of the open league. The list
    // is saved too, so file and memory agree before a test makes its main window.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }
  void TearDown() override {
    ResetSeasonState();
    shell::ResetShellState();
    DataTreeTest::TearDown();
  }

  // Late in a season of 162 games: every club 62-100, the record as wide
  // as it gets.
  static void LateSeasonRecords() {
    for (int team = 1; team <= store::kTeamCount; ++team) {
      // The number is tested first, so a number that is no team's never reaches the team table;
      // clubs outside the league keep their records.
      if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1) continue;
      // 62 + 100 makes the full 162 games. One more result gives 63-100 or 62-101, which is just
      // as many characters, so the tiles stay at their widest after the day is played.
      store::Teams(team).Wins = 62;
      store::Teams(team).Losses = 100;
      store::WriteTeamRecord(team);
    }
  }

  // Each shown tile's names and records as a person reads them.
  static int CheckTeamRows(QWidget* window) {
    // The number of tiles looked at is returned so that the caller can tell a real pass from a
    // window without tiles.
    int checked = 0;
    for (int t = 0;; ++t) {
      auto* shape = platform::FindControl<QWidget>(window, "GameShape", t);
      // The walk ends at the first missing or hidden tile, so it relies on the shown tiles being
      // numbered from 0 without a gap.
      if (shape == nullptr || !shape->isVisible()) break;
      SCOPED_TRACE(t);
      for (const char* team : {"VisitorLabel", "HomeLabel"}) {
        // Caption() is the full name and text() what is drawn; they differ when the name had to be
        // shortened.
        auto* name = platform::FindControl<FittedTextButton>(window, team, t);
        EXPECT_TRUE(test::ShowsWholeOrTipped(*name, name->text(), name->Caption(), name->width()));
        if (name->text() != name->Caption()) {
          // The ellipsis must stand at index 4 or later: "Phil…" passes and "Phi…" fails. A name
          // cut without an ellipsis gives -1 and fails as well.
          EXPECT_GE(name->text().indexOf(QChar(0x2026)), 4) << "at least four letters of " << name->Caption().toStdString();
        }
      }
      for (const char* record : {"VisitorRecordLabel", "HomeRecordLabel"}) {
        auto* shown = platform::FindControl<QPushButton>(window, record, t);
        EXPECT_TRUE(test::ShowsWholeOrTipped(*shown, shown->text(), shown->text(), shown->width()));
        // One of these holds before the day and one after it, by a win or a loss; a figure cut to
        // "62-10" matches none.
        EXPECT_TRUE(shown->text() == "62-100" || shown->text() == "63-100" || shown->text() == "62-101")
            << shown->text().toStdString();
      }
      ++checked;
    }
    return checked;
  }

  // Looks for the exact text among the dialogs recorded so far, so it can be asked after each tick
  // whether the run has ended.
  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }
};

// The day to play on a screen of 1024 by 768: every club's name shows on
// its tile in a smaller size of the font where it is long, from its first
// letter and whole where the size allows, and whole as its tip.
TEST_F(DayTilesWindowTest, TheDaysClubNamesShowWholeOnTheirTiles) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  int checked = 0;
  int whole = 0;
  // Set up before the menu action, since the window is modal and the test can only reach it from
  // this callback.
  platform::ActOnNextModal([&](QWidget* opened) {
    opened->resize(1024, 740);
    // Lets the new size reach the layout, as the widths measured below depend on it.
    QApplication::processEvents();
    test::SaveWindowShots(*opened);
    for (int t = 0;; ++t) {
      auto* shape = platform::FindControl<QWidget>(opened, "GameShape", t);
      if (shape == nullptr || !shape->isVisible()) break;
      for (const char* team : {"VisitorLabel", "HomeLabel"}) {
        auto* name = platform::FindControl<FittedTextButton>(opened, team, t);
        ASSERT_NE(name, nullptr);
        const QString shown = name->text();
        if (shown != name->Caption()) {
          ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
          EXPECT_TRUE(name->Caption().startsWith(shown.chopped(1))) << shown.toStdString();
          // Four letters and the ellipsis make five characters.
          EXPECT_GE(shown.size(), 5) << "at least four letters of " << name->Caption().toStdString();
          // A name may be cut only after its font was made smaller than the window's; cutting at
          // full size fails.
          EXPECT_LT(name->font().pointSizeF(), opened->font().pointSizeF()) << "a smaller size first";
        }
        whole += shown == name->Caption();
        EXPECT_TRUE(name->toolTip().contains(name->Caption()));
        // Four pixels of the button's width must stay free beside the drawn text.
        EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(shown), name->width() - 4) << team;
        EXPECT_EQ(name->font().family(), opened->font().family());
        ++checked;
      }
    }
    opened->hide();
  });
  main.findChild<QAction*>("SCHEDULEDGAME")->trigger();
  // Names are counted here, two to a tile, so 12 stands for six tiles; the other tests count
  // tiles.
  EXPECT_GE(checked, 12);
  EXPECT_GE(whole, checked / 2) << "most names show whole";
}

// The day is played first, because scores and result lines are what crowd a tile: the score must
// survive a shortened name, and the lines must fit between the home team and the buttons.
TEST_F(DayTilesWindowTest, APlayedDaysTilesShowBothScoresAndTheirResultLinesAboveTheButtons) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  int checked = 0;
  platform::ActOnNextModal([&](QWidget* opened) {
    auto* window = static_cast<BBAUTOPLAY*>(opened);
    window->resize(1024, 740);
    QApplication::processEvents();
    QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", 1), Qt::LeftButton);
    auto* timer = window->findChild<QTimer*>("Timer1");
    // With the timer stopped, the run advances by the calls below and needs no waiting.
    timer->stop();
    // The limit of 80 ticks turns a run that never ends into a failed check and not a hang.
    for (int tick = 0; tick < 80 && !Told("All requested games have been played."); ++tick) window->Timer1_Timer();
    ASSERT_TRUE(Told("All requested games have been played."));
    QApplication::processEvents();
    test::SaveWindowShots(*window);
    for (int t = 0;; ++t) {
      auto* shape = platform::FindControl<QWidget>(window, "GameShape", t);
      if (shape == nullptr || !shape->isVisible()) break;
      SCOPED_TRACE(t);
      for (const char* team : {"VisitorLabel", "HomeLabel"}) {
        auto* name = platform::FindControl<FittedTextButton>(window, team, t);
        ASSERT_NE(name, nullptr);
        // The score is the last word of the caption: "New York 5" gives "5". The drawn text must
        // still end with it when the name before it is shortened.
        const QString score = name->Caption().section(' ', -1);
        EXPECT_TRUE(name->text().endsWith(" " + score)) << team << ": " << name->text().toStdString();
        EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width()) << team;
      }
      auto* lines = platform::FindControl<FittedLinesLabel>(window, "GameLabel", t);
      ASSERT_NE(lines, nullptr);
      ASSERT_TRUE(lines->isVisible());
      // The second form allows for a leading inning count, as in "11 Inn W: ".
      EXPECT_TRUE(lines->Caption().startsWith("W: ") || lines->Caption().contains(" Inn W: "))
          << lines->Caption().toStdString();
      const QFontMetrics metrics(lines->font());
      for (const QString& line : lines->text().split('\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), lines->width()) << line.toStdString();
      }
      // The label must be tall enough for all its lines: three lines at a spacing of 15 need 45
      // pixels.
      EXPECT_GE(lines->height(), metrics.lineSpacing() * static_cast<int>(lines->text().split('\n').size()));
      auto* box = platform::FindControl<QWidget>(window, "GameBoxCommand", t);
      auto* home = platform::FindControl<QWidget>(window, "HomeShape", t);
      // geometry() is relative to the parent widget, so these two comparisons hold only while the
      // label, the button and the home shape share a parent.
      EXPECT_LE(lines->geometry().bottom(), box->geometry().top()) << "the lines end above the buttons";
      EXPECT_GE(lines->geometry().top(), home->geometry().bottom()) << "and start under the home team";
      ++checked;
    }
    window->hide();
  });
  main.findChild<QAction*>("SCHEDULEDGAME")->trigger();
  EXPECT_GE(checked, 6);
}

// Late in a season at 1024 by 768, before and after its day is played:
// each tile's records show every figure ("62-100", not "62-10"), and its
// names show whole or at least their first four letters, with the whole
// name as their tip; the run's end is told in a box whose title shows
// whole.
TEST_F(DayTilesWindowTest, ALateSeasonsRecordsShowEveryFigureBesideTheirNames) {
  // Must come before the window opens, so that the first look at the tiles already meets the wide
  // records.
  LateSeasonRecords();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  int before = 0;
  int after = 0;
  const QString end = "All requested games have been played.";
  // Lives outside the callback because the watcher in there is gone when it returns; the boxes are
  // copied out for the checks at the end.
  std::vector<test::ShownBoxes::Box> boxes;
  platform::ActOnNextModal([&](QWidget* opened) {
    auto* window = static_cast<BBAUTOPLAY*>(opened);
    window->resize(1024, 740);
    QApplication::processEvents();
    before = CheckTeamRows(window);
    // Made before the play button is clicked, so that it is there for the boxes of the whole run.
    test::ShownBoxes shown;
    QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", 1), Qt::LeftButton);
    auto* timer = window->findChild<QTimer*>("Timer1");
    timer->stop();
    for (int tick = 0; tick < 80 && shown.Find(end) == nullptr; ++tick) window->Timer1_Timer();
    boxes = shown.shown;
    QApplication::processEvents();
    test::SaveWindowShots(*window);
    after = CheckTeamRows(window);
    window->hide();
  });
  main.findChild<QAction*>("SCHEDULEDGAME")->trigger();
  EXPECT_GE(before, 6);
  // Playing the day must neither add nor hide a tile, or the second look would have covered a
  // different set.
  EXPECT_EQ(after, before);
  const auto told = std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == end; });
  // Has to stop the test, because the next lines read through the iterator.
  ASSERT_NE(told, boxes.end());
  EXPECT_EQ(told->title, end) << "the message is its own title";
  EXPECT_GE(told->width, told->titleNeeds) << "and the title shows whole";
}

}  // namespace
}  // namespace zephra::season
