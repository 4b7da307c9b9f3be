/*
 * Checks how the league news window picks its opening day and fills its lists for a day. The
 * functions under test get players and games as arguments, so tests build records by hand, while
 * city names come from the team table that the fixture fills. The lists built for a day are then
 * the input for the printed page.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/league_news/league_news.h"
#include "shell/state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::ScheduleRecord;

// Builds a schedule entry for teams 1 and 2 by default, the two that the fixture names.
ScheduleRecord Game(int month, int day, const char* status, int visitors = 1, int home = 2) {
  ScheduleRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Status = status;
  g.VisitorTeam = static_cast<std::uint8_t>(visitors);
  g.HomeTeam = static_cast<std::uint8_t>(home);
  return g;
}

class LeagueNewsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Teams(1).City = "Harbor City";
    store::Teams(2).City = "Lakeside";
  }
};

TEST_F(LeagueNewsTest, TheWindowOpensOnTheLastPlayedDay) {
  struct Case {
    std::vector<ScheduleRecord> games;
    int month, day;
  };
  // A last played day in February opens on March 30, and no played game at all gives December 31.
  // In the third case June 9 wins by date although April 30 comes later in the list, and the
  // unplayed June 10 does not count.
  const std::vector<Case> cases{
      {{Game(2, 20, "P"), Game(4, 1, "U")}, 3, 30},
      {{Game(4, 1, "U")}, 12, 31},
      {{Game(5, 2, "P"), Game(6, 9, "P"), Game(6, 10, "U"), Game(4, 30, "P")}, 6, 9},
  };
  for (const Case& c : cases) {
    const NewsDay day = NewsOpeningDay(c.games);
    EXPECT_EQ(day.Month, c.month);
    EXPECT_EQ(day.Day, c.day);
  }
  std::vector<ScheduleRecord> withYear{Game(5, 1, "P")};
  withYear[0].Year = 1998;
  EXPECT_EQ(NewsOpeningDay(withYear).Year, 1998);
}

TEST_F(LeagueNewsTest, TheDayListsTransactionsHeadlinesAndScheduledGames) {
  store::PlayerRecord joins;
  joins.FirstName = "Ann";
  joins.LastName = "Bell";
  joins.Team = 1;
  joins.AvailableFromMonth = 5;
  joins.AvailableFromDay = 3;
  store::PlayerRecord hurt = joins;
  hurt.FirstName = "Cy";
  hurt.AvailableFromMonth = 0;
  // Uses entry 2 to show that a later inactive period is found too. The zero month above keeps him
  // from being listed as joining.
  hurt.InactiveFromMonth[2] = 5;
  hurt.InactiveFromDay[2] = 3;
  // Shares the joining date but has team 99, so he must appear in neither list.
  store::PlayerRecord freeAgent = joins;
  freeAgent.Team = 99;

  ScheduleRecord played = Game(5, 3, "P");
  played.Title = "Harbor City 5, Lakeside 2";
  played.InjuryNote = "Cy Bell (hand)";
  ScheduleRecord plain = Game(5, 3, "P");
  plain.Title = "Lakeside 1, Harbor City 0";
  // A note of just two characters must not produce an injury text.
  plain.InjuryNote = "ab";
  const std::vector<ScheduleRecord> games{Game(5, 2, "U"), played, plain, Game(5, 3, "U", 2, 1), Game(5, 3, "X")};
  const NewsLists lists = BuildNewsLists(5, 3, std::vector{joins, hurt, freeAgent}, games);
  EXPECT_EQ(lists.TransactionCaption, "Transactions for May 3");
  EXPECT_EQ(lists.NewsCaption, "News for May 3");
  EXPECT_EQ(lists.Active, std::vector<std::string>{"Ann Bell joins Harbor City"});
  EXPECT_EQ(lists.Inactive, std::vector<std::string>{"Cy Bell leaves Harbor City"});
  ASSERT_EQ(lists.Headlines.size(), 2u);
  // The title's 25 characters are padded with 33 blanks to 58, which lines up the injury column.
  // The note's "(hand)" is dropped.
  EXPECT_EQ(lists.Headlines[0], std::string("Harbor City 5, Lakeside 2") + std::string(33, ' ') + "  Injury: Cy Bell");
  EXPECT_EQ(lists.Headlines[1].find("Injury"), std::string::npos);
  // Positions in the schedule counted from 1: the two headlines are its second and third games.
  EXPECT_EQ(lists.HeadlineGames, (std::vector<int>{2, 3}));
  EXPECT_EQ(lists.Scheduled, std::vector<std::string>{"Lakeside @ Harbor City"});

  // A day without entries still prints both headings.
  const std::vector<std::string> page = NewsPrintLines(5, 4, BuildNewsLists(5, 4, {}, games));
  EXPECT_EQ(page, (std::vector<std::string>{"News for May 4", "", "Headlines", "", "Scheduled Games"}));
}

}  // namespace
}  // namespace zephra::shell
