/*
 * Checks the edits made from the card's header: the injury return date, the rest day, the original
 * team and the home park. Date correction and the park list are pure functions tested with plain
 * values; the other edits are made to the card's player and read back from his record.
 */
#include <gtest/gtest.h>

#include "store/eras_parks/park_tables.h"
#include "teams/card/card_test.h"
#include "teams/card/edits/header_edits.h"

namespace zephra::teams {
namespace {

// A day past the month's end is pulled back to its last day, with February allowed 29 in any year.
// A zero month or day means no injury and clears both parts.
TEST(InjuryReturnDateTest, DaysPastTheMonthEndAndNoInjury) {
  struct Case {
    int month, day;
    ReturnDate date;
  };
  const Case cases[] = {{2, 31, {2, 29}}, {2, 30, {2, 29}}, {2, 29, {2, 29}}, {4, 31, {4, 30}}, {9, 31, {9, 30}},
                        {7, 31, {7, 31}}, {6, 0, {0, 0}},   {0, 12, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
    const ReturnDate date = InjuryReturnDate(c.month, c.day);
    EXPECT_EQ(date.Month, c.date.Month);
    EXPECT_EQ(date.Day, c.date.Day);
  }
}

class HeaderEditsTest : public PlayerCardTest {
 protected:
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::Cursor().PlayerSlot = slot_;
  }
};

TEST_F(HeaderEditsTest, InjuryAndRestDayAndOriginalTeam) {
  // Starts from a set month, so the zero afterwards shows that a day of 0 really clears it. Month
  // 99 is the mark for a rest day, and without it the question is empty.
  Player().ReturnMonth = 5;
  SetInjuryReturn(6, 0);
  EXPECT_EQ(Player().ReturnMonth, 0);
  EXPECT_EQ(Player().ReturnDay, 0);
  EXPECT_EQ(RestDayQuestion(), "");
  Player().ReturnMonth = 99;
  EXPECT_EQ(RestDayQuestion(), "Card needs a day of rest. Clear this setting?");
  ClearRestDay();
  EXPECT_EQ(Player().ReturnMonth, 0);
  // The name is trimmed, cut to three characters and, when shorter, filled up with blanks.
  SetOriginalTeam("  bostonx ");
  EXPECT_EQ(std::string(Player().OriginalTeam.Raw()), "bos");
  SetOriginalTeam("A");
  EXPECT_EQ(std::string(Player().OriginalTeam.Raw()), "A  ");
}

TEST(ParkListTest, EachEntryKeepsItsOwnParkWhateverItsName) {
  // Lower-case names sort after the hidden ones; each still maps to its park.
  const std::vector<std::string> names{"No Name", "gamma field", "No Name 3", "Alpha Park", "beta yard", "Delta"};
  // A park's number is its place in the list of names, counted from 1, so "Delta" stays 6 after
  // sorting. "No Name 3" in third place is left out, while the plain "No Name" stays.
  const std::vector<ParkEntry> list = ParkListOf(names);
  std::vector<std::pair<std::string, int>> shown;
  for (const ParkEntry& e : list) shown.emplace_back(e.Name, e.Park);
  const std::vector<std::pair<std::string, int>> expected{
      {"Alpha Park", 4}, {"Delta", 6}, {"No Name", 1}, {"beta yard", 5}, {"gamma field", 2}};
  EXPECT_EQ(shown, expected);
}

TEST_F(HeaderEditsTest, HomeParkChangesTheCurrentParkToo) {
  SetRealHomePark(17);
  EXPECT_EQ(Player().HomePark, 17);
  EXPECT_EQ(store::Ballparks().CurrentPark, 17);
  EXPECT_FALSE(HomeParkList().empty());
}

}  // namespace
}  // namespace zephra::teams
