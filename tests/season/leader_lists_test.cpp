/*
 * Fills leader tables, team totals and news in the store by hand and checks the rows and texts the
 * schedule screen's lists make of them. The lists are built anew on each call, so a test changes
 * the data and then asks again. Row columns are addressed by position: 0 is the name and 2 the
 * value as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/schedule_screen/highlights.h"
#include "season/schedule_screen/leader_lists.h"
#include "store/league/news.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

class LeaderListsTest : public test::TinySeasonTest {};

// The stored number's meaning depends on the category. In category 8, 9675 shows as 3.25, which is
// 10000 - 9675 = 325 hundredths; in category 11, 31 shows as 10, the whole part of 31 / 3, and 2
// shows blank. One name is entered per category, yet the list is filled up to the five rows asked
// for.
TEST_F(LeaderListsTest, PlayerListsShowEachCategoryAsItIsKept) {
  store::LeadersRecord leaders{};
  struct Case {
    int category;
    int value;
    bool pitching;
    std::string shown;
  };
  const std::vector<Case> cases = {{0, 345, false, ".345"},  {8, 9675, true, "3.25"}, {11, 31, true, "10"},
                                   {11, 2, true, ""},        {1, 12, false, "12"},    {7, 1012, false, "1.012"}};
  for (const Case& c : cases) {
    const int entry = store::LeaderTableEntry(1, c.category);
    leaders.Names[entry].Set("Sam Hill");
    leaders.Teams[entry].Set("ABC");
    leaders.Values[entry] = static_cast<std::int16_t>(c.value);
    const LeaderList list = PlayerLeaderList(leaders, c.category, 5, c.pitching, false);
    ASSERT_EQ(list.Rows.size(), 5u);
    EXPECT_EQ(list.Rows[0][2], c.shown) << c.category << " " << c.value;
    EXPECT_EQ(list.Rows[1][0], "");
    const LeaderList hidden = PlayerLeaderList(leaders, c.category, 5, c.pitching, true);
    EXPECT_EQ(hidden.Rows[0][0], "*******************");
  }
}

// Equal team batting averages keep the lower team number first; equal
// earned run averages the higher one.
TEST_F(LeaderListsTest, TeamListsBreakTiesAsTheScreenDoes) {
  const std::vector<int> teams = LeagueTeams();
  // Every team's totals are cleared first, so that the two filled in below are the ones listed and
  // row 2 stays empty.
  for (int t : teams) {
    store::TeamRecord& team = store::Teams(t);
    team.BattingLines = {};
    team.PitchingTotals[2] = {};
  }
  for (int i : {0, 1}) {
    store::TeamRecord& team = store::Teams(teams[static_cast<std::size_t>(i)]);
    store::TeamBatting(team, 1, 2).AB = 100;
    store::TeamBatting(team, 1, 2).H = 30;
    // 270 outs are 90 innings, so 40 earned runs give 9 * 40 / 90 = 4.00.
    team.PitchingTotals[2].Outs = 270;
    team.PitchingTotals[2].ER = 40;
  }
  const LeaderList batting = TeamLeaderList(TeamListKind::Batting, false);
  EXPECT_EQ(batting.Rows[0][0], store::Teams(teams[0]).City.Str());
  EXPECT_EQ(batting.Rows[0][2], ".300");
  EXPECT_EQ(batting.Rows[2][0], "");
  const LeaderList era = TeamLeaderList(TeamListKind::Era, false);
  EXPECT_EQ(era.Rows[0][0], store::Teams(teams[1]).City.Str());
  EXPECT_EQ(era.Rows[0][2], "4.00");
}

// One item a day makes item number and day equal. Up to May 16 the newest fourteen are 16 down to
// 3, and April 30 lies before the first item.
TEST_F(LeaderListsTest, HighlightsShowTheNewestFourteenUpToTheDate) {
  store::NewsTables& news = store::LeagueNews();
  news.News.clear();
  for (int day = 1; day <= 20; ++day) {
    store::NewsRecord item{};
    item.Month = 5;
    item.Day = static_cast<std::uint8_t>(day);
    news.News.push_back(item);
  }
  // The count is kept apart from the vector and has to be set with it.
  news.NewsCount = 20;
  const std::vector<int> items = HighlightItems(5, 16);
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items.front(), 16);
  EXPECT_EQ(items.back(), 3);
  EXPECT_EQ(HighlightHeadline(16), "May 16");
  EXPECT_TRUE(HighlightItems(4, 30).empty());
}

}  // namespace
}  // namespace zephra::season
