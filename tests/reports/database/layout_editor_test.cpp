/*
 * Checks the editing of report layouts: choosing a column, putting a statistic into it, clearing
 * it and renaming the layout. The edits go straight into the shared setup record, and the list
 * texts are then built from that record. Layout indexes count from 0 while the shown numbers count
 * from 1.
 */
#include "reports/database/layout_editor.h"

#include <gtest/gtest.h>

#include "database_test.h"
#include "narration/state.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::reports {
namespace {

class LayoutEditorTest : public DatabaseTest {
 protected:
  static const StatisticList& List(const char* control) {
    static const std::vector<StatisticList> lists = StatisticLists();
    for (const StatisticList& l : lists)
      if (std::string(l.Control) == control) return l;
    throw std::runtime_error(control);
  }
  test::RecordingDialogs dialogs_;
};

TEST_F(LayoutEditorTest, BuiltInLayoutsRefuseAColumnUserLayoutsTakeIt) {
  // The third argument is the column chosen so far, which a refusal returns unchanged. An accepted
  // row comes back as a column number counted from 1, so row 4 gives 5, and no dialog is shown.
  EXPECT_EQ(ChooseEditColumn(9, 2, 0), 0);  // shown as 10
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Reports 1 thru 46 may not be modified!");
  EXPECT_EQ(ChooseEditColumn(45, 4, 7), 7);
  EXPECT_EQ(ChooseEditColumn(46, 4, 7), 5);  // shown as 47
  EXPECT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(LayoutListEntries(store::Setup())[46].substr(0, 4), " 47 ");
}

TEST_F(LayoutEditorTest, PickedStatisticGoesToTheChosenColumnUnderItsHighestCode) {
  store::SetupRecord& setup = store::Setup();
  UserLayout(50, "Mine", {1, 2, 3, 4, 5});
  const StatisticList& road = List("BatRoadList");
  ASSERT_FALSE(road.Names.empty());
  const std::string name = road.Names[0];
  // One name may stand under several codes in the list's range, so the last match is kept.
  int highest = 0;
  for (int code = road.LookFrom; code <= road.LookTo; ++code)
    if (narration::Names().StatColumnNames[code] == name) highest = code;
  PickStatistic(setup, 50, 0, road, name);  // no column chosen yet
  EXPECT_EQ(setup.StatColumnLayout(50, 2), 2);
  PickStatistic(setup, 50, 2, road, name);
  EXPECT_EQ(setup.StatColumnLayout(50, 2), highest);
  // Deleting empties column 3 in place: its row keeps only the number, and column 4 still holds
  // code 4 instead of moving up.
  DeleteColumn(setup, 50, 3);
  const std::vector<std::string> rows = LayoutColumnRows(setup, 50);
  EXPECT_EQ(rows[2], "  3-");
  EXPECT_EQ(rows[3].substr(0, 4), "  4-");
  EXPECT_GT(rows[3].size(), 4u);
  EXPECT_EQ(setup.StatColumnLayout(50, 4), 4);
  RenameLayout(setup, 50, "AB");
  EXPECT_EQ(LayoutListEntries(setup)[50], " 51 AB");
}

}  // namespace
}  // namespace zephra::reports
