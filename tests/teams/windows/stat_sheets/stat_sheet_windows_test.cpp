/*
 * Drives the roster's stat sheet and display windows with simulated clicks and keys, on the demo
 * league opened in a test drive. Control runs through nested modal callbacks: a handler is
 * registered, the call that opens the window runs it, and the code after that call checks what it
 * did. The roster's slot list, the sheet editing state, the cursor and the side's player records
 * are program-wide, so the tests read results there as well as from the widgets. Recorded dialogs
 * supply the yes/no answers and keep the messages shown.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/stat_sheets/left_right_shares.h"
#include "teams/stat_sheets/sheet_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// The demo league's first team on the roster screen, opened from the
// league as a person does.
class StatSheetWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // Reads the league folder, so this has to follow the opening of the demo league.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    // The editing state is program-wide and would carry a stat set from one test into the next, so
    // it is reset here and again in TearDown.
    SheetEditing() = SheetEditingState{};
  }
  void TearDown() override {
    // The roster window object can outlive its closing, so it is deleted here rather than left for
    // the next test to find.
    delete BBROSTER::Existing();
    SheetEditing() = SheetEditingState{};
    DataTreeTest::TearDown();
  }

  // Runs `onRoster` on the open roster screen, then closes it.
  static void OnRoster(const std::function<void(QWidget&)>& onRoster) {
    // A failed ASSERT inside the callback leaves only the callback, not the test. The flag then
    // stays false and the check after OpenBBROSTER reports it, as it does when no window appears.
    bool ran = false;
    // Registered before OpenBBROSTER because the handler runs inside that call; the roster is
    // already closed when the call returns.
    platform::ActOnNextModal([&](QWidget* roster) {
      ASSERT_FALSE(RosterScreen().ListSlotMap.empty());
      onRoster(*roster);
      ran = true;
      roster->close();
    });
    OpenBBROSTER();
    EXPECT_TRUE(ran);
  }

  // Takes the roster's entry, answers the stat-set chooser with its button
  // `choice` and runs `onSheet` on the sheet that opens.
  static void OpenSheet(QWidget& roster, const char* entry, const char* choice,
                        const std::function<void(QWidget&)>& onSheet) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* chooser) {
      EXPECT_EQ(chooser->objectName(), "BbEditZ");
      // The sheet's handler is registered from within the chooser's, just before the click that
      // opens the sheet. Registered earlier, it would compete with the chooser for the next modal
      // window.
      platform::ActOnNextModal([&](QWidget* sheet) {
        opened = true;
        onSheet(*sheet);
        // onSheet may already have closed the sheet, for example through its OK button.
        if (sheet->isVisible()) sheet->close();
      });
      QTest::mouseClick(chooser->findChild<QPushButton*>(choice), Qt::LeftButton);
      if (chooser->isVisible()) chooser->hide();
    });
    roster.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  static void ClickCell(QTableView& grid, int row, int column) {
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table view itself. Row and column count from 0.
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }

  test::RecordingDialogs dialogs_;
};

TEST_F(StatSheetWindowsTest, BattingHidingRealStatsEditsTheReplayLinesThroughTheOverlay) {
  OnRoster([this](QWidget& roster) {
    // Set before the sheet opens: the chooser's first choice is then refused with a message and
    // the sheet edits stat set 2 instead.
    store::League().LeagueRules.HideRealStats = 1;
    // The pointer follows the live record past the end of the callback, while the copy keeps the
    // counts from before the edit for comparison.
    const store::PlayerRecord* edited = nullptr;
    store::PlayerRecord before;
    OpenSheet(roster, "EDITBATTING", "EditCommand(1)", [&](QWidget& sheet) {
      EXPECT_EQ(sheet.objectName(), "BBEDITBATTING");
      // The grid's first row: the first player the roster's grid shows.
      const int slot = RosterScreen().ListSlotMap.front();
      EXPECT_EQ(slot, static_cast<BBROSTER&>(roster).GridModel().SlotAt(0));
      const store::PlayerRecord& p = store::Sides().SidePlayers(store::Cursor().CurrentSide, slot);
      edited = &p;
      before = p;
      ASSERT_FALSE(dialogs_.shown.empty());
      EXPECT_EQ(dialogs_.shown.back().text, "Not available for leagues hiding real stats!");
      EXPECT_EQ(SheetEditing().EditStatSet, 2);
      auto* grid = sheet.findChild<QTableView*>("EDITGrid");
      auto* text1 = sheet.findChild<QLineEdit*>("Text1");
      ASSERT_NE(grid, nullptr);
      ASSERT_NE(text1, nullptr);
      EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "AB");
      // The sheet shows one total for two stored halves, versus left and versus right. A total of
      // zero shows as an empty cell.
      const int replay = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
      EXPECT_EQ(grid->model()->index(0, 2).data().toString(), replay > 0 ? QString::number(replay) : QString());
      EXPECT_FALSE(text1->isVisible());
      ClickCell(*grid, 0, 2);
      ASSERT_TRUE(text1->isVisible());
      EXPECT_EQ(text1->geometry(), grid->visualRect(grid->model()->index(0, 2)));
      // Adding 37 makes the total differ from the old one and never be zero. With 400 at-bats the
      // test types 437, and the cell must read 437, not 400437: typing replaces the old text.
      const int total = replay + 37;
      QTest::keyClicks(text1, QString::number(total));
      EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QString::number(total));
      // Return moves on to the next column, and the overlay must move with the current cell.
      QTest::keyClick(text1, Qt::Key_Return);
      EXPECT_EQ(grid->currentIndex().column(), 3);
      EXPECT_EQ(text1->geometry(), grid->visualRect(grid->model()->index(0, 3)));
      QTest::mouseClick(sheet.findChild<QPushButton*>("OKCommand"), Qt::LeftButton);
      EXPECT_FALSE(sheet.isVisible());
    });
    ASSERT_NE(edited, nullptr);
    const store::PlayerRecord& p = *edited;
    // Both the total and the left share come from the copy, since the live record already holds
    // the new split.
    const SplitCounts split = SplitByShare(before.Batting(2, 1).AB + before.Batting(2, 2).AB + 37,
                                           BatterLeftShares(before).AtBats);
    EXPECT_EQ(p.Batting(2, 1).AB, split.Left);
    EXPECT_EQ(p.Batting(2, 2).AB, split.Right);
    // Set 1 and the season line must come through the edit unchanged.
    EXPECT_EQ(p.Batting(1, 1), before.Batting(1, 1));
    EXPECT_EQ(p.SeasonBatting, before.SeasonBatting);
  });
}

// The "Edit" menu lists each sheet with its split entries after it.
TEST_F(StatSheetWindowsTest, TheEditMenuListsEachSheetBeforeItsSplits) {
  OnRoster([](QWidget& roster) {
    QAction* edit = roster.findChild<QAction*>("EDITROSTER");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->menu(), nullptr);
    std::vector<std::string> entries;
    for (QAction* action : edit->menu()->actions()) {
      entries.push_back(action->text().toStdString());
      if (action->menu() == nullptr) continue;
      // Submenu entries are flattened right after their parent with a "> " prefix, so one vector
      // comparison checks both order and nesting.
      for (QAction* sub : action->menu()->actions()) entries.push_back("> " + sub->text().toStdString());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"Edit General", "Edit Batting", "Edit Batting Versus",
                                                 "> Left Handed Pitchers", "> Right Handed Pitchers", "Edit Pitching",
                                                 "Edit Pitching Versus", "> Left Handed Batters",
                                                 "> Right Handed Batters", "Edit Fielding",
                                                 "Edit Batter/Pitcher &Display", "Modify Team",
                                                 "Player Photos, Nicknames, Uniforms"}));
  });
}

TEST_F(StatSheetWindowsTest, TheSplitSheetTakesTheHandOfTheEntryItWasOpenedFrom) {
  OnRoster([this](QWidget& roster) {
    dialogs_.yesNoAnswers = {true, true};
    for (const auto& [entry, caption] : {std::pair{"BATTINGVERSUSRIGHTY", "Batting Versus Right Handers"},
                                         std::pair{"PITCHINGVERSUSLEFTY", "Pitching Versus Left Handers"}}) {
      OpenSheet(roster, entry, "EditCommand(2)", [&](QWidget& sheet) {
        EXPECT_EQ(sheet.windowTitle(), caption);
        EXPECT_EQ(sheet.findChild<QLabel*>("Label1")->text(), caption);
        EXPECT_EQ(sheet.findChild<QTableView*>("EDITGrid")->model()->columnCount(), 23);
      });
    }
    // The chosen set is still in the editing state after the sheets have closed.
    EXPECT_EQ(SheetEditing().EditStatSet, 2);
  });
}

// The questions before a sheet's counts are emptied, divided anew or
// overwritten by outfield totals warn with the stop sign.
TEST_F(StatSheetWindowsTest, TheQuestionsBeforeCountsAreLostShowTheStopSign) {
  struct Case {
    const char* Entry;
    const char* Command;  // a Tools entry, or an option button
    std::vector<std::string> Questions;
  };
  const std::vector<std::string> clear{"Clear All Stats?", "Are you sure..clear all stats?"};
  const Case cases[] = {
      {"EDITBATTING", "CLEARSPREADSHEET", clear},
      {"EDITPITCHING", "CLEARSPREADSHEET", clear},
      {"BATTINGVERSUSLEFTY", "CLEARSPREADSHEET", clear},
      {"PITCHINGVERSUSRIGHTY", "CLEARSPREADSHEET", clear},
      {"BATTINGVERSUSLEFTY", "ESTIMATELEFTRIGHT", {"Estimate Lefty/Righty Breakdown?", "Are you sure?"}},
      {"PITCHINGVERSUSLEFTY", "ESTIMATELEFTRIGHTBREAKDOWN", {"Estimate Lefty/Righty breakdowns?", "Are you sure?"}},
      {"EDITFIELDING", "ClearSpreadsheetMenu", clear},
      {"EDITFIELDING", "ClearAllFieldingStatisticsMenu",
       {"Clear All Stats?", "Are you sure..clear all fielding stats?"}},
      {"EDITFIELDING", "Option(10)", {"Entering outfield totals will alter Left,Center and Right Field totals."}},
  };
  OnRoster([&](QWidget& roster) {
    for (const Case& c : cases) {
      dialogs_.shown.clear();
      // Yes to the first question brings up the second, which is declined. Refilled for each case,
      // because the outfield case asks only one question and leaves an answer over.
      dialogs_.yesNoAnswers = {true, false};
      OpenSheet(roster, c.Entry, "EditCommand(1)", [&](QWidget& sheet) {
        // The typed lookup gives null when the name belongs to a menu action, which selects the
        // other branch.
        if (auto* option = sheet.findChild<QRadioButton*>(c.Command)) {
          QTest::mouseClick(option, Qt::LeftButton);
        } else {
          ASSERT_NE(sheet.findChild<QAction*>(c.Command), nullptr) << c.Command;
          sheet.findChild<QAction*>(c.Command)->trigger();
        }
      });
      // Stops on a count mismatch, since the loop below indexes the recorded dialogs by question.
      ASSERT_EQ(dialogs_.shown.size(), c.Questions.size()) << c.Entry << " " << c.Command;
      for (std::size_t i = 0; i < c.Questions.size(); ++i) {
        EXPECT_EQ(dialogs_.shown[i].text, c.Questions[i]) << c.Entry << " " << c.Command;
        EXPECT_EQ(dialogs_.shown[i].icon, platform::DialogIcon::Critical) << c.Entry << " " << c.Command << " " << i;
      }
    }
  });
}

TEST_F(StatSheetWindowsTest, DisplaySelectionsOkWithoutAPickWritesTheFirstListedPlayer) {
  OnRoster([](QWidget& roster) {
    const int slot = static_cast<BBROSTER&>(roster).GridModel().SlotAt(0);
    const store::PlayerRecord& p = store::Sides().SidePlayers(store::Cursor().CurrentSide, slot);
    const int pitchers = p.DisplayWithPitchers;
    bool opened = false;
    // This entry opens its window directly, with no stat-set chooser before it, so OpenSheet does
    // not fit.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BBEDITDISPLAY");
      EXPECT_EQ(RosterScreen().ListSlotMap.front(), slot);
      auto* batters = window->findChild<QCheckBox*>("BATTERCheck");
      EXPECT_EQ(batters->isChecked(), p.DisplayWithBatters == 1);
      // Inverting the box guarantees a visible change whatever value the player starts with.
      batters->setChecked(!batters->isChecked());
      QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    // Worked out before the window runs, because p refers to the live record: a player starting at
    // 1 must end at 0, and computed afterwards the expectation would flip back to 1.
    const int flipped = p.DisplayWithBatters == 1 ? 0 : 1;
    roster.findChild<QAction*>("EDITBATTERPITCHERDISPLAY")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(p.DisplayWithBatters, flipped);
    EXPECT_EQ(p.DisplayWithPitchers, pitchers);
  });
}

}  // namespace
}  // namespace zephra::teams
