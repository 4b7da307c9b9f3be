/*
 * Checks the order of the roster grid's rows, first through the plain sorting function and then
 * through heading clicks and the saved sort. The first cell of each row is its slot number, so
 * reading column 0 after a sort shows the resulting order. Direction 1 is ascending and 2
 * descending. Setup keeps a column and a direction for each tab, while the screen state holds the
 * column in use.
 */
#include <gtest/gtest.h>

#include "store/setup/setup_state.h"
#include "teams/roster/grid_sort.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> Column(const Rows& rows, std::size_t column) {
  std::vector<std::string> cells;
  for (const auto& row : rows) cells.push_back(row[column]);
  return cells;
}

TEST(RosterRowSortTest, NumbersAsNumbersAndTextsAsTexts) {
  Rows rows{{"1", "10", "b"}, {"2", "9", "a"}, {"3", "1,250", "c"}, {"4", "", "a"}};
  // As numbers 9 < 10 < 1,250; compared as text, 1,250 would come first and 9 last. The empty cell
  // goes to the end.
  SortRosterRows(rows, 1, 1);
  EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"2", "1", "3", "4"}));
  SortRosterRows(rows, 2, 2);
  EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"3", "1", "2", "4"}));  // equal rows keep their order
  // The expected order, 1,250 then 10 then 9 then the empty cell, is also the one the rows had
  // before this call.
  SortRosterRows(rows, 1, 0);
  EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"3", "1", "2", "4"}));
}

TEST(RosterRowSortTest, NumberTextsAreThoseSortedAsNumbers) {
  for (const char* text : {"12", " .300", "1,250,000", "-3", "45.2"}) EXPECT_TRUE(IsNumberText(text)) << text;
  for (const char* text : {"", "  ", "3/2", "U!", "Rest?", "#3L"}) EXPECT_FALSE(IsNumberText(text)) << text;
}

class RosterHeadingTest : public RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    RosterScreenState& screen = RosterScreen();
    screen.CurrentTab = 0;
    screen.Grid.Headings.assign(12, "");
    // Columns 2 and 3 both give slots 2, 3, 1 ascending and 1, 3, 2 descending, so the slot order
    // shows the direction in use.
    screen.Grid.Rows = {{"1", "", "c", "3"}, {"2", "", "a", "1"}, {"3", "", "b", "2"}};
  }
};

TEST_F(RosterHeadingTest, TheCurrentColumnTogglesItsOrderAnotherKeepsIt) {
  store::Setup().RosterSortDirections[0] = 1;
  RosterScreen().CurrentSortColumn = 3;
  // The direction starts ascending and each click on the current column turns it before sorting:
  // descending, ascending, descending.
  const std::vector<std::vector<std::string>> expected{{"1", "3", "2"}, {"2", "3", "1"}, {"1", "3", "2"}};
  for (const auto& order : expected) {
    RosterGridHeaderClick(3);
    EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), order);
  }
  EXPECT_EQ(store::Setup().RosterSortDirections[0], 2);
  RosterGridHeaderClick(2);  // another column: the tab's order stays descending
  EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), (std::vector<std::string>{"1", "3", "2"}));
  EXPECT_EQ(store::Setup().RosterSortColumns[0], 2);
}

TEST_F(RosterHeadingTest, TheRightButtonSortsAscendingEvenOnTheCurrentColumn) {
  store::Setup().RosterSortDirections[0] = 2;
  RosterScreen().CurrentSortColumn = 3;
  // The first click turns descending into ascending. The second shows that the right button sets
  // the direction and does not toggle it.
  for (int click = 0; click < 2; ++click) {
    RosterGridHeaderClick(3, true);
    EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(store::Setup().RosterSortDirections[0], 1);
  }
  RosterGridHeaderClick(2, true);
  EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), (std::vector<std::string>{"2", "3", "1"}));
  EXPECT_EQ(store::Setup().RosterSortColumns[0], 2);
}

TEST_F(RosterHeadingTest, TheInfoValueColumnSortsByItsPlainCopy) {
  RosterScreen().CurrentTab = 8;
  // On tab 8 a click on column 15 is redirected to column 16, and 16 is also the number that gets
  // saved.
  RosterGridHeaderClick(15);
  EXPECT_EQ(RosterScreen().CurrentSortColumn, 16);
  EXPECT_EQ(store::Setup().RosterSortColumns[8], 16);
}

TEST_F(RosterHeadingTest, ASavedColumnPastTheGridSortsByTheSlot) {
  // The grid has 12 headings, so column 20 does not exist. The sort falls back to column 0 and
  // saves that, but keeps the descending direction.
  store::Setup().RosterSortColumns[0] = 20;
  store::Setup().RosterSortDirections[0] = 2;
  ApplySavedRosterSort();
  EXPECT_EQ(RosterScreen().CurrentSortColumn, 0);
  EXPECT_EQ(store::Setup().RosterSortColumns[0], 0);
  EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(RosterHeadingTest, WhileTheDateIsRedrawnTheSortColumnStays) {
  store::Setup().RosterSortColumns[0] = 2;
  store::Setup().RosterSortDirections[0] = 1;
  RosterScreen().CurrentSortColumn = 3;
  // With this flag set the rows are still sorted, but the saved column 2 does not replace the
  // current column 3.
  RosterScreen().RosterDateBusy = true;
  ApplySavedRosterSort();
  EXPECT_EQ(RosterScreen().CurrentSortColumn, 3);
  EXPECT_EQ(Column(RosterScreen().Grid.Rows, 0), (std::vector<std::string>{"2", "3", "1"}));
}

}  // namespace
}  // namespace zephra::teams
