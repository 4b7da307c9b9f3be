/*
 * Checks what LoadReportNames writes: the ordinal texts, and the built-in column layouts and
 * leader reports in the setup record, as well as what it leaves of the user's own entries. The
 * record statistic names must be loaded first, because the fielding names are put together from
 * them. The setup record carries a mark: a call that finds no 'M' there also clears the report
 * settings and then sets it, while later calls leave the user's settings in place. Tests that set
 * the mark by hand look at the ordinary rewrite alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/vocabulary/report_names.h"
#include "narration/vocabulary/stat_names.h"
#include "narration/state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class ReportNamesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    LoadRecordStatNames();  // the position abbreviations of the fielding names
  }

  // Layouts are counted from 0 but their columns from 1. A 0 at the end of an expected list is the
  // first unused column, which shows that the layout stops there.
  static std::vector<int> Columns(int layout, int last) {
    std::vector<int> codes;
    for (int column = 1; column <= last; ++column) codes.push_back(store::Setup().StatColumnLayout(layout, column));
    return codes;
  }
  static std::vector<int> Slots(int report, int last) {
    std::vector<int> codes;
    for (int slot = 1; slot <= last; ++slot) codes.push_back(store::Setup().LeaderReportColumns(report, slot));
    return codes;
  }
};

TEST_F(ReportNamesTest, OrdinalsTakeTheSuffixOfTheirLastDigitExceptElevenToNineteen) {
  LoadReportNames();
  struct Case {
    int n;
    std::string text;
  };
  // The exception holds for the whole number, not for its last two digits: 11 gives 11th, while
  // 111 goes by its final 1 and gives 111st.
  const Case cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"},
                        {13, "13th"}, {20, "20th"},   {21, "21st"},   {22, "22nd"},   {111, "111st"}, {112, "112nd"},
                        {113, "113rd"}, {211, "211st"}, {999, "999th"}};
  for (const Case& c : cases) EXPECT_EQ(Names().OrdinalTexts[c.n], c.text);
}

TEST_F(ReportNamesTest, TheBuiltInLayoutsAreWritten) {
  LoadReportNames();
  const store::SetupRecord& r = store::Setup();
  EXPECT_EQ(r.ReportLayoutNames[0].Str(), "Basic Batting");
  EXPECT_EQ(Columns(0, 16), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17, 130, 0}));
  EXPECT_EQ(r.ReportLayoutNames[4].Str(), "Fielding: P");
  EXPECT_EQ(Columns(4, 10), (std::vector<int>{310, 312, 311, 313, 318, 316, 314, 315, 317, 0}));
  EXPECT_EQ(r.ReportLayoutNames[5].Str(), "Fielding: C");
  // Each position has a block of nine fielding codes, 310 to 318 for P and 319 to 327 for C. The
  // catcher's layout adds 412 and 470 to 472 from outside its block.
  EXPECT_EQ(Columns(5, 14), (std::vector<int>{319, 321, 320, 322, 327, 325, 323, 324, 412, 470, 471, 472, 326, 0}));
  EXPECT_EQ(r.ReportLayoutNames[12].Str(), "Fielding: RF");
  EXPECT_EQ(Columns(19, 13), (std::vector<int>{13, 14, 18, 121, 122, 123, 124, 125, 126, 127, 128, 129, 0}));
  // Kept as they are, though their names call for other statistics.
  EXPECT_EQ(Columns(23, 13), (std::vector<int>{155, 156, 162, 157, 151, 152, 159, 154, 197, 203, 204, 158, 161}));
  EXPECT_EQ(Columns(25, 12), (std::vector<int>{155, 156, 162, 161, 151, 152, 159, 154, 203, 204, 158, 0}));
  EXPECT_EQ(Columns(29, 11), (std::vector<int>{241, 242, 243, 244, 245, 248, 249, 250, 251, 252, 0}));
  EXPECT_EQ(r.ReportLayoutNames[45].Str(), "Replay vs Real Pitching");
  EXPECT_EQ(r.StatColumnLayout(45, 26), 776);
}

TEST_F(ReportNamesTest, TheBuiltInLeaderReportsAreWrittenOverTheUsersEdits) {
  store::SetupRecord& r = store::Setup();
  r.LeaderReportColumns(1, 3) = 99;
  // Slot 40 gets no code from the built-in report, so this 99 has to be cleared, whereas the 99 in
  // slot 3 is overwritten with a 3.
  r.LeaderReportColumns(1, 40) = 99;
  // Report 12 comes after the last built-in one, number 11, so its 42 must survive.
  r.LeaderReportColumns(12, 1) = 42;
  LoadReportNames();
  EXPECT_EQ(r.LeaderReportNames[0].Str(), "General");
  EXPECT_EQ(r.LeaderReportColumns(0, 37), 161);
  EXPECT_EQ(r.LeaderReportColumns(0, 38), 0);
  EXPECT_EQ(Slots(1, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.LeaderReportColumns(1, 40), 0);
  EXPECT_EQ(r.LeaderReportNames[3].Str(), "Fielding:P");
  EXPECT_EQ(Slots(3, 10), (std::vector<int>{310, 312, 311, 313, 318, 316, 314, 315, 317, 0}));
  EXPECT_EQ(r.LeaderReportNames[11].Str(), "Fielding:RF");
  // Right field is position 9, so this is 81 + 308 = 389. The same sum for P, 9 * 1 + 308, gives
  // the 317 found in slot 9 of report 3.
  EXPECT_EQ(r.LeaderReportColumns(11, 9), 9 * 9 + 308);
  EXPECT_EQ(r.LeaderReportColumns(12, 1), 42);
}

TEST_F(ReportNamesTest, TheFirstCallPreparesTheReportSettingsOnce) {
  store::SetupRecord& r = store::Setup();
  // Fills a layout that is not built in. Its name is long enough and its first column is set, so
  // it meets the rule for user layouts; if the name is lost, the clearing on the first call took
  // it.
  const auto mess = [&r] {
    r.DatabaseBatterPitcherChoices[60] = 2;
    r.DatabaseGridOption2[60] = 1;
    r.DatabasePositionChoices[60] = 3;
    r.ReportLayoutNames[60].Set("Mine");
    r.StatColumnLayout(60, 1) = 2;
    r.StatColumnLayout(60, 30) = 5;
  };
  mess();
  LoadReportNames();
  EXPECT_EQ(r.ReportSettingsMark, 'M');
  EXPECT_EQ(r.DatabaseBatterPitcherChoices[60], 0);
  EXPECT_EQ(r.DatabaseGridOption2[60], 0);
  EXPECT_EQ(r.DatabasePositionChoices[60], 0);
  EXPECT_EQ(r.ReportLayoutNames[60].Str(), "");
  EXPECT_EQ(r.StatColumnLayout(60, 30), 0);
  // The same values go in again. The mark is now set, so this time the call must leave them as
  // they are.
  mess();
  LoadReportNames();
  EXPECT_EQ(r.DatabaseBatterPitcherChoices[60], 2);
  EXPECT_EQ(r.ReportLayoutNames[60].Str(), "Mine");
  EXPECT_EQ(r.StatColumnLayout(60, 30), 5);
}

TEST_F(ReportNamesTest, ColumnsBeyondTheClearedOnesKeepWhatTheyHeld) {
  store::SetupRecord& r = store::Setup();
  // With the mark set, the clearing of the first call does not run, and what happens to the 99s
  // comes from writing the layouts alone.
  r.ReportSettingsMark = 'M';
  r.StatColumnLayout(0, 20) = 99;
  r.StatColumnLayout(0, 21) = 99;
  // How far a layout is cleared depends on the layout: up to column 20 for layout 0 and up to
  // column 25 for layout 29. A 99 is placed on each side of both limits.
  r.StatColumnLayout(29, 25) = 99;
  r.StatColumnLayout(29, 26) = 99;
  LoadReportNames();
  EXPECT_EQ(r.StatColumnLayout(0, 20), 0);
  EXPECT_EQ(r.StatColumnLayout(0, 21), 99);
  EXPECT_EQ(r.StatColumnLayout(29, 25), 0);
  EXPECT_EQ(r.StatColumnLayout(29, 26), 99);
}

TEST_F(ReportNamesTest, AUserLayoutNeedsANameOfThreeCharactersAndAFirstColumn) {
  struct Case {
    std::string name;
    int firstColumn;
    std::string kept;
  };
  // The first row fails by its two-letter name, the second by its empty first column. The third
  // has the same name as the second with column 2 set, so it is kept and comes back without its
  // outer blanks. Abc has just the three characters needed.
  const Case cases[] = {{"Ab", 2, ""}, {" My Own ", 0, ""}, {" My Own ", 2, "My Own"}, {"Abc", 2, "Abc"}};
  store::SetupRecord& r = store::Setup();
  r.ReportSettingsMark = 'M';
  for (const Case& c : cases) {
    // Each row writes both the name and the first column again, so a name dropped in the row
    // before has no effect on this one.
    r.ReportLayoutNames[50].Set(c.name);
    r.StatColumnLayout(50, 1) = static_cast<std::int16_t>(c.firstColumn);
    LoadReportNames();
    EXPECT_EQ(r.ReportLayoutNames[50].Str(), c.kept) << c.name;
  }
}

}  // namespace
}  // namespace zephra::narration
