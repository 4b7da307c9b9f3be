/*
 * Fills cells of a user report with statistic codes, then checks what is saved, shown, ranked and
 * printed from them. A report has four columns to a section, so section s, column c is cell (s -
 * 1) x 4 + c. The codes live in the shared setup record; BuildSubs ranks the players for each used
 * cell into CustomBoard, and PrintSubs turns those lists into lines. Building therefore comes
 * before printing, and codes and list lengths have to be set before building.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "narration/vocabulary/stat_names.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leader_boards/leader_board_test.h"
#include "reports/report_router.h"
#include "store/records/league/setup_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::reports {
namespace {

// The first report a user may change, since 1 to 11 are the standard ones.
constexpr int kUserReport = 12;
constexpr int kStolenBases = 13;

class CustomReportsTest : public test::LeaderBoardTest {
 protected:
  void SetUp() override {
    LeaderBoardTest::SetUp();
    store::Folders().DataRoot = folder_.Path();
    store::Folders().LeagueFolder = folder_.Path();
    // Statistics are looked up by name, so the name tables have to be loaded before CodeOf is
    // used.
    narration::LoadRecordStatNames();
    narration::LoadStatNames();
    // The lists are shared state; clearing them keeps leaders of an earlier test out of this one.
    ResetCustomBoard();
    for (int t = 1; t <= 30; ++t) store::Combos().TeamSelectFlags[t] = 1;
  }

  // Gives 0 when no statistic has the name, and 0 is also the code of an empty cell.
  static int CodeOf(std::string_view name) { return KeyStatisticCode(kAllColumns, name); }
  // Writes straight to the setup record in memory, without the check for standard reports and
  // without saving as SetReportCell does.
  static void Put(int cell, int code) { store::Setup().LeaderReportColumns(kUserReport, cell) = static_cast<std::int16_t>(code); }
  static std::vector<std::string> Printed(int statSet = 2) {
    std::vector<std::string> lines;
    PrintSubs(kUserReport, statSet, lines);
    return lines;
  }
};

TEST_F(CustomReportsTest, StandardReportsMayNotBeChanged) {
  store::LoadSetupFile();  // a setup file of its own, with its defaults
  test::RecordingDialogs dialogs;
  const std::int16_t before = store::Setup().LeaderReportColumns(5, 1);
  EXPECT_FALSE(SetReportCell(5, 1, 1, kStolenBases));
  EXPECT_FALSE(RenameReport(5, "Mine"));
  // One message for the refused cell and one for the refused name.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "Standard Reports 1 thru 11 may not be changed");
  EXPECT_EQ(store::Setup().LeaderReportColumns(5, 1), before);

  // A user report takes the cell, and the setup file keeps it.
  EXPECT_TRUE(SetReportCell(kUserReport, 2, 3, kStolenBases));
  // Wiped in memory and then loaded again, so the code can come back from nowhere but the saved
  // file.
  store::Setup().LeaderReportColumns(kUserReport, 7) = 0;
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().LeaderReportColumns(kUserReport, 7), kStolenBases) << "cell (2 - 1) x 4 + 3";
}

TEST_F(CustomReportsTest, DisplayNamesTheCellsAndClearsCodesPastTheTable) {
  RenameReport(kUserReport, "Speed");
  Put(1, kStolenBases);
  // A code past the end of the name table. The cell is shown blank, and displaying the report also
  // sets the stored code to 0.
  Put(2, 900);
  const CustomReportView view = DisplayKeyReport(kUserReport);
  EXPECT_EQ(view.Caption, "Current Leader Report:Speed");
  // Row 0 holds the column heads and column 0 the section names, so cell 2 of the report is found
  // at [1][2].
  EXPECT_EQ(view.Cells[0][1], "Column 1");
  EXPECT_EQ(view.Cells[15][0], "Section 15");
  EXPECT_EQ(view.Cells[1][1], "Stolen Bases");
  EXPECT_EQ(view.Cells[1][2], "");
  EXPECT_EQ(store::Setup().LeaderReportColumns(kUserReport, 2), 0);
}

TEST_F(CustomReportsTest, AListEntryNamedUnderSeveralCodesSelectsTheHighest) {
  const std::vector<std::string> pitching = KeyStatisticEntries(kPitchColumns);
  ASSERT_FALSE(pitching.empty());
  const std::vector<std::string> fielding = KeyStatisticEntries(kFieldingColumns);
  EXPECT_EQ(fielding.back(), StatName(412)) << "passed balls once more at the end";
  EXPECT_EQ(KeyStatisticCode(kBatColumns, "Stolen Bases"), kStolenBases);
  EXPECT_EQ(KeyStatisticCode(kBatColumns, "Not A Statistic"), 0);
  // "Home Runs on Road" stands under two codes of the batting splits.
  ASSERT_EQ(StatName(94), "Home Runs on Road");
  ASSERT_EQ(StatName(109), "Home Runs on Road");
  // Both 94 and 109 carry this name, and the higher code is the one returned.
  EXPECT_EQ(KeyStatisticCode(kAllColumns, "Home Runs on Road"), 109);
}

TEST_F(CustomReportsTest, EqualValuesMayChangeOrderWhenAHigherOneEnters) {
  RankedList list;
  list.Reset(4);
  list.Insert(1, 5);  // A
  list.Insert(2, 3);  // B
  list.Insert(3, 3);  // C
  list.Insert(4, 4);  // D
  // D takes rank 2 by trading places with B, so B drops behind C although C came later. Moving the
  // others down one rank would have given 1, 4, 2, 3.
  EXPECT_EQ((std::vector<int>{list.Player(1), list.Player(2), list.Player(3), list.Player(4)}),
            (std::vector<int>{1, 4, 3, 2}));
}

TEST_F(CustomReportsTest, BuildKeepsTheTopValuesOfEachUsedCell) {
  const int slow = Batter("Slow", 1, 40, 10);
  const int fast = Batter("Fast", 2, 40, 10);
  const int none = Batter("None", 3, 40, 10);
  Player(slow).BattingExtra[2].SB = 2;
  Player(fast).BattingExtra[2].SB = 9;
  // His 20 stolen bases would lead the list if the exclusion were not kept.
  Player(none).ExcludedFromLeaders = 1;
  Player(none).BattingExtra[2].SB = 20;
  Put(1, kStolenBases);
  store::Setup().LeadersSubChoice = 1;  // five leaders
  BuildSubs(kUserReport, 2);
  const RankedList& cell = CustomBoard().TopLists[1];
  // Five ranks are asked for and two men have a value; the length stays 5 and the other ranks hold
  // player 0.
  EXPECT_EQ(cell.Length(), 5);
  EXPECT_EQ(cell.Player(1), fast);
  EXPECT_EQ(cell.Player(2), slow);
  EXPECT_EQ(cell.Player(3), 0) << "no value of 0, and no excluded player";
  EXPECT_EQ(CustomBoard().TopLists[2].Player(1), 0) << "an empty cell is not built";
}

TEST_F(CustomReportsTest, PrintWritesSectionsWithTheirLeadersAndTrueValues) {
  const int ace = Pitcher("Ace", 1, 60, 4, 40);
  // 10 hits in 40 at-bats. Less is better here, so the ranked figure is 1000 - .250 = 999.750, and
  // printing has to turn it back.
  Player(ace).Against(2, 2).H = 10;  // .250 allowed
  Player(ace).BattingExtra[2].SB = 3;
  // No statistic is named so in the shipped tables; a code that holds no
  // name takes it here, as an edited name table would.
  int spare = 601;
  while (!StatName(spare).empty()) ++spare;
  narration::Names().StatColumnNames[spare] = "Batting Average Allowed";
  Put(1, spare);
  Put(2, kStolenBases);
  Put(9, CodeOf("Fielding Pct/SS"));  // section 3, first cell
  // Stops the test if no code was stored, since cell 1 would then count as empty and print
  // nothing.
  ASSERT_NE(store::Setup().LeaderReportColumns(kUserReport, 1), 0);
  store::Setup().LeadersSubChoice = 1;
  BuildSubs(kUserReport, 2);
  const std::vector<std::string> lines = Printed();
  // Empty cells still tab the head line to the last column.
  const std::string col0 = " 1 Ace         T01   .250 ";  // the true value, not 999.750
  const std::string col1 = " 1 Ace         T01      3 ";
  // Cells 1 and 2 share a head line, and their columns are 28 characters wide: three blanks and 28
  // put the second head at position 31. Section 2 is empty and leaves no line. Nobody fields at
  // shortstop, so section 3 prints its head without leaders.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "",
                       platform::Padded("   Batting Average Allowed     Stolen Bases", 91),
                       col0 + "  " + col1,  // ended by the next section's line end
                       "",                  // a fielding percentage section's extra line end
                       platform::Padded("   Fielding Pct/SS", 91),
                   }));
}

TEST_F(CustomReportsTest, NoLeadersStillPrintsTheHeadLines) {
  Batter("Fast", 2, 40, 10);
  Put(1, kStolenBases);
  // Cell 6 is section 2, column 2, so its head stands 31 characters in, behind an empty first
  // column.
  Put(6, kStolenBases);
  // Choice 0 asks for no leaders, yet each section in use still prints its head line.
  store::Setup().LeadersSubChoice = 0;
  BuildSubs(kUserReport, 2);
  EXPECT_EQ(Printed(), (std::vector<std::string>{"", platform::Padded("   Stolen Bases", 91),
                                                 platform::Padded(std::string(31, ' ') + "Stolen Bases", 91)}));
}

}  // namespace
}  // namespace zephra::reports
