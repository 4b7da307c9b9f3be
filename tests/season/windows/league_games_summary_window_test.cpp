/*
 * Drives the list of played games from the main window's menu and checks it against the games in
 * the store. A function queued before the menu entry is triggered runs while the modal window is
 * open, so nearly all checks sit inside it. ReportCatcher takes the place of the report display
 * and keeps what would have been shown. The checks count reports as they come, so their order
 * matters: the first box score, then the printed list, then the last game.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "postgame/state.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "season/archive/games_summary.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/window_shot.h"

namespace zephra::season {
namespace {

// Installs itself for its own lifetime; the destructor installs null, so no pointer to a dead
// object stays behind. kinds grows by one entry with each report, while lines holds the latest
// report alone.
class ReportCatcher : public reports::ReportDisplay {
 public:
  ReportCatcher() { reports::InstallReportDisplay(this); }
  ~ReportCatcher() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    kinds.push_back(reports::Report().ReportKind);
    // Reading the file appends to the vector, so without this the lines of an earlier report would
    // stand in front.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> kinds;
  std::vector<std::string> lines;
};

// Emits the signal directly, so the row need not be scrolled into view first. The signal alone
// selects nothing, hence the current row is set before it, as a real double click would do.
void DoubleClickLine(QListWidget* list, int row) {
  list->setCurrentRow(row);
  emit list->itemDoubleClicked(list->item(row));
}

using GamesSummaryWindowTest = reports::LeaderBoardWindowTest;

// Reports > League > "League Games Played": every played game on a line
// under its date, a double click opens its box score, "View/Print" writes
// the heading and the list.
TEST_F(GamesSummaryWindowTest, LeagueGamesPlayedListsAndOpensTheGames) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::RecordingDialogs dialogs;
  ReportCatcher reports;
  store::Setup().ReportStyleChoice = 0;
  store::Setup().BoxReportStyleChoice = 0;
  store::Setup().GameLogSortChoice = 1;
  store::SaveSetupFile();
  bool opened = false;
  // Queued before the trigger at the end of the test, because the window is opened and closed
  // again within that call.
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    // Whatever fails below, the window closes.
    struct Closer {
      QWidget* window;
      // A failed ASSERT returns from the function at once; the destructor still hides the window,
      // so the modal loop ends and the test can go on.
      ~Closer() { window->hide(); }
    } closer{w};
    EXPECT_EQ(w->objectName(), "BbLeagueGamesSummary");
    EXPECT_EQ(w->windowTitle(), "League Games Summary");
    auto* list = w->findChild<QListWidget*>("BoxList");
    auto* heading = w->findChild<QLabel*>("HeaderLabel");
    ASSERT_TRUE(list && heading);
    EXPECT_EQ(platform::FromQString(heading->text()), BoxListHeading());
    const auto& scores = store::League().GameScores;
    ASSERT_GT(scores.size(), 20u);
    int games = 0;
    int separators = 0;
    for (int row = 0; row < list->count(); ++row) {
      const std::string line = platform::FromQString(list->item(row)->text());
      if (line.starts_with("---")) {
        ++separators;
        EXPECT_NE(row, 0);
      } else {
        ++games;
        EXPECT_EQ(line.size(), 125u);
      }
    }
    EXPECT_EQ(games, static_cast<int>(scores.size()));
    // The first day has no separator above it, so three days would give two separators.
    EXPECT_EQ(separators, reports::kDays - 1) << "one before each further day";
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone) << "a separator wider than the list is cut, with no ellipsis";
    zephra::test::SaveWindowShots(*w, "BbLeagueGamesSummary");

    // The first line is the season's first game; its box score opens.
    store::Cursor().CurrentTeam = 7;
    DoubleClickLine(list, 0);
    ASSERT_EQ(reports.kinds, std::vector<std::string>{"BOX"});
    // Entry 0 of the rebuilt list is the game behind row 0, and its number ends the box file's
    // name: game 1 gives "BOX1".
    const std::vector<int> first = BuildBoxList(scores, true).BoxListGames;
    const postgame::BoxScoreState& box = postgame::Box();
    EXPECT_EQ(box.BoxFileName, "BOX" + std::to_string(first[0]));
    ASSERT_FALSE(reports.lines.empty());
    // The box text is counted from 1 and the caught lines from 0, so Lines[1] pairs with lines[0].
    EXPECT_EQ(reports.lines[0], platform::RightTrimmedText(box.CurrentBoxScoreText.Lines[1].Raw()));
    EXPECT_EQ(store::Cursor().CurrentTeam, 7) << "the current team is put back";
    EXPECT_EQ(list->count(), games + separators) << "the list is built again";

    // A separator opens nothing.
    int separator = 0;
    while (!platform::FromQString(list->item(separator)->text()).starts_with("---")) ++separator;
    DoubleClickLine(list, separator);
    EXPECT_EQ(reports.kinds.size(), 1u);

    QTest::mouseClick(w->findChild<QPushButton*>("BuildCommand"), Qt::LeftButton);
    ASSERT_EQ(reports.kinds.size(), 2u);
    EXPECT_EQ(reports.kinds[1], "DATA");
    // The heading adds one line to the rows, and separators count as rows here.
    ASSERT_EQ(reports.lines.size(), static_cast<std::size_t>(list->count()) + 1);
    EXPECT_EQ(reports.lines[0], BoxListHeading());
    EXPECT_EQ(reports.lines[1], platform::FromQString(list->item(0)->text()));
    // Back from the report, the list is built again and shows its top with
    // no line chosen, as after a box score.
    EXPECT_EQ(list->count(), games + separators);
    EXPECT_EQ(list->currentRow(), -1);
    // Lets pending layout and scroll events run, so the scroll bar is read in its settled state.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);

    // The last game, far down the list, opens; back from its box score the
    // list shows its top again.
    DoubleClickLine(list, list->count() - 1);
    ASSERT_EQ(reports.kinds.size(), 3u);
    EXPECT_EQ(reports.kinds[2], "BOX");
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  QAction* entry = main.findChild<QAction*>("LeagueGameReportsMenu");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "League Games Played");
  entry->trigger();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace zephra::season
