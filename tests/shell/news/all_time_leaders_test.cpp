/*
 * Checks how careers are ranked into the all-time lists, which are addressed by number: 2 is hits,
 * 3 is home runs and 21 is earned run average. Most tests build a few careers with Career, pad
 * them to a wanted table size with Table and read the result of RankAllTimeLeaders. Table size
 * matters because the rate lists raise their minimums with it. The rest call the underlying steps
 * directly: a single value, a single offer to a list, and the adding of a replay season.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/news/all_time_leaders.h"

namespace zephra::shell {
namespace {

// Both hands are always R, so careers differ only in name and birth year until a test changes
// more.
store::CareerRecord Career(const std::string& first, const std::string& last, int born) {
  store::CareerRecord c;
  c.FirstName = first;
  c.LastName = last;
  c.BirthYear = static_cast<std::int16_t>(born);
  c.Bats = "R";
  c.Throws = "R";
  return c;
}

// A table of `count` careers: the given ones first, then careers that
// never batted or pitched, which only make the table large.
CareerTable Table(std::vector<store::CareerRecord> careers, int count) {
  // The larger of the two sizes is used, so a small count never cuts off a given career.
  careers.resize(static_cast<std::size_t>(std::max<int>(count, static_cast<int>(careers.size()))));
  CareerTable table;
  table.Reset(std::move(careers));
  return table;
}

bool Listed(const AllTimeLeaderList& list, const std::string& name) {
  for (const AllTimeLeaderEntry& entry : list.Entries) {
    // A matching name is not enough: zero, and anything from kAllTimeNoRate up, counts as not
    // listed.
    if (entry.Name == name && entry.Value > 0 && entry.Value < kAllTimeNoRate) return true;
  }
  return false;
}

TEST(AllTimeLeadersTest, TheRateListsAskForMoreAtBatsOfALargerTable) {
  struct Case {
    int Careers;
    int AtBats;
    bool Listed;
  };
  // Each pair sits one at-bat below the minimum and exactly on it. Reaching it is enough: 2000 for
  // 3000 careers, 1500 for 2499 and 1000 for 1499.
  const Case cases[] = {{3000, 1999, false}, {3000, 2000, true}, {2499, 1499, false}, {2499, 1500, true},
                        {1499, 999, false},  {1499, 1000, true}};
  for (const Case& c : cases) {
    store::CareerRecord hitter = Career("Tom", "Long", 1950);
    hitter.AtBats = c.AtBats;
    // About a .333 average: 2000 at-bats give 666 hits. The average is therefore above zero
    // whenever the minimum is met.
    hitter.Hits = c.AtBats / 3;
    hitter.Walks = 100;
    const AllTimeLeaderLists lists = RankAllTimeLeaders(Table({hitter}, c.Careers), 5, {});
    // The value is also computed without the ranking, to show that both apply the same minimum.
    const double average = AllTimeValue(1, hitter, AllTimeMinimumsFor(c.Careers));
    EXPECT_EQ(average > 0, c.Listed) << c.Careers << " " << c.AtBats;
    // These four lists share the at-bat minimum.
    for (const int list : {1, 8, 9, 10}) {
      EXPECT_EQ(Listed(lists[static_cast<std::size_t>(list)], "Tom Long"), c.Listed)
          << "list " << list << ", " << c.Careers << " careers, " << c.AtBats << " at-bats";
    }
    EXPECT_TRUE(Listed(lists[2], "Tom Long")) << "hits ask for no minimum";
  }
}

TEST(AllTimeLeadersTest, ThePitchingRatesNeedMoreInningsThanTheMinimum) {
  struct Case {
    int Careers;
    int Outs;
    bool Listed;
  };
  // Here the minimum itself is not enough. With 2500 careers, 4500 outs are exactly 1500 innings
  // and fail, while 4503 are 1501 and pass. The other limits are 750 innings for 1500 careers and
  // 500 for 10.
  const Case cases[] = {{2500, 4500, false}, {2500, 4503, true}, {1500, 2250, false},
                        {1500, 2253, true},  {10, 1500, false},   {10, 1503, true}};
  for (const Case& c : cases) {
    store::CareerRecord pitcher = Career("Cy", "Arm", 1900);
    pitcher.PitchingGames = 300;
    pitcher.Outs = c.Outs;
    pitcher.EarnedRuns = 400;
    pitcher.HitsAllowed = 1200;
    pitcher.AtBatsAgainst = 5000;
    const AllTimeLeaderLists lists = RankAllTimeLeaders(Table({pitcher}, c.Careers), 5, {});
    EXPECT_EQ(Listed(lists[21], "Cy Arm"), c.Listed) << c.Careers << " " << c.Outs;
    EXPECT_EQ(Listed(lists[25], "Cy Arm"), c.Listed) << c.Careers << " " << c.Outs;
  }
  store::CareerRecord pitcher = Career("Cy", "Arm", 1900);
  pitcher.Outs = 4503;
  pitcher.EarnedRuns = 500;
  // 4503 outs are 1501 innings, so the expected average is 4500 / 1501, just under 3.
  EXPECT_DOUBLE_EQ(AllTimeValue(21, pitcher, AllTimeMinimumsFor(3000)), 500 * 9.0 / 1501);
}

TEST(AllTimeLeadersTest, ListsRankTheirCareersBestFirstAndLowestFirstForTheTwoRates) {
  std::vector<store::CareerRecord> careers;
  for (int i = 1; i <= 8; ++i) {
    // Names differ and births lie ten years apart, so no two careers merge into one holder.
    store::CareerRecord c = Career("P" + std::to_string(i), "Q", 1900 + 10 * i);
    c.AtBats = 3000;
    // Scrambles the order without repeats: careers 1 to 8 get 400, 700, 200, 500, 800, 300, 600
    // and 100. A list that merely kept table order would fail.
    c.HomeRuns = static_cast<std::int16_t>(100 * ((i * 3) % 8 + 1));
    c.PitchingGames = 10;
    c.Outs = 6000;
    // Also scrambled and distinct. Career 8 has the fewest, 500, and with 2000 innings leads at
    // 2.25.
    c.EarnedRuns = 500 + 50 * ((i * 5) % 8);
    careers.push_back(c);
  }
  const AllTimeLeaderLists lists = RankAllTimeLeaders(Table(careers, 8), 5, {});
  ASSERT_EQ(lists[3].Entries.size(), 5u);
  const double homeRuns[] = {800, 700, 600, 500, 400};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(lists[3].Entries[static_cast<std::size_t>(k)].Value, homeRuns[k]);
  for (int k = 1; k < 5; ++k) {
    const std::vector<AllTimeLeaderEntry>& era = lists[21].Entries;
    EXPECT_LT(era[static_cast<std::size_t>(k - 1)].Value, era[static_cast<std::size_t>(k)].Value);
  }
  EXPECT_DOUBLE_EQ(lists[21].Entries[0].Value, 500 * 9.0 / 2000);
  EXPECT_TRUE(lists[11].Entries.empty()) << "a view's lists stop at 10 and 25";
  EXPECT_TRUE(lists[26].Entries.empty());
  const AllTimeLeaderLists report = RankAllTimeLeaders(Table(careers, 8), 20, {});
  // Only eight careers exist, so a list keeps its full length even when places stay unfilled.
  EXPECT_EQ(report[35].Entries.size(), 20u);
  // The eighth place holds the lowest of the eight home run totals.
  EXPECT_EQ(report[3].Entries[7].Value, 100);
}

// Each case ranks two careers of one name. Merged careers keep the better value and never the sum:
// 500 and 600 give 600, not 1100.
TEST(AllTimeLeadersTest, CareersOfOneNameAndHandsBornCloseCountAsOneHolder) {
  struct Case {
    int LaterBorn;
    std::string LaterThrows;
    int LaterHomeRuns;
    int Holders;
    double Best;
  };
  const Case cases[] = {
      {1953, "R", 600, 1, 600},  // three years apart: one holder, the better value
      {1953, "R", 300, 1, 500},  // a worse value leaves the entry as it was
      {1954, "R", 300, 2, 500},  // four years apart: two holders
      {1953, "L", 300, 2, 500},  // other hands: two holders
      {1930, "R", 300, 2, 500},  // born twenty years before: two holders
  };
  for (const Case& c : cases) {
    store::CareerRecord first = Career("Joe", "Twin", 1950);
    first.AtBats = 100;
    first.HomeRuns = 500;
    store::CareerRecord later = Career("Joe", "Twin", c.LaterBorn);
    later.Throws = c.LaterThrows;
    later.AtBats = 100;
    later.HomeRuns = static_cast<std::int16_t>(c.LaterHomeRuns);
    const AllTimeLeaderLists lists = RankAllTimeLeaders(Table({first, later}, 2), 5, {});
    int holders = 0;
    for (const AllTimeLeaderEntry& e : lists[3].Entries) holders += e.Name == "Joe Twin" ? 1 : 0;
    EXPECT_EQ(holders, c.Holders) << c.LaterBorn << c.LaterThrows << c.LaterHomeRuns;
    EXPECT_EQ(lists[3].Entries[0].Value, c.Best);
  }
}

TEST(AllTimeLeadersTest, AHoldersBetterValueMovesHimUpAndTheListStaysInOrder) {
  AllTimeLeaderList list;
  // The list has its full length from the start, and offers fill the empty places.
  list.Entries.assign(5, AllTimeLeaderEntry{});
  auto holder = [](const std::string& name, double value) {
    AllTimeLeaderEntry e;
    e.Name = name;
    e.Value = value;
    e.BirthYear = 1950;
    // Birth year and hands are the same for everyone, so the name alone tells holders apart here.
    e.Letters = "RR";
    return e;
  };
  const std::pair<const char*, double> start[] = {{"A B", 50}, {"C D", 40}, {"E F", 30}, {"G H", 20}, {"I J", 10}};
  for (const auto& [name, value] : start) {
    // With false the highest value comes first.
    OfferAllTimeValue(list, false, holder(name, value));
  }
  // The old entry of 20 must go when 45 enters, otherwise G H would stand twice and push I J off
  // the end.
  OfferAllTimeValue(list, false, holder("G H", 45));  // better: up past C D
  OfferAllTimeValue(list, false, holder("A B", 15));  // worse: A B stays first
  const char* names[] = {"A B", "G H", "C D", "E F", "I J"};
  const double values[] = {50, 45, 40, 30, 10};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(list.Entries[static_cast<std::size_t>(k)].Name, names[k]);
    EXPECT_EQ(list.Entries[static_cast<std::size_t>(k)].Value, values[k]);
  }
  // The list is full and its last value is 10, so 5 finds no place.
  OfferAllTimeValue(list, false, holder("K L", 5));  // below the last entry
  EXPECT_EQ(list.Entries[4].Name, "I J");
}

TEST(AllTimeLeadersTest, AHolderWhoseNameALeaguePlayerBearsIsMarked) {
  store::CareerRecord star = Career("Al", "Smith", 1990);
  star.AtBats = 10;
  star.Hits = 5;
  store::CareerRecord other = Career("Bo", "Jones", 1990);
  other.AtBats = 10;
  other.Hits = 4;
  // Zed Zee has no career and must not disturb the match. Names are given as first and last name
  // with a space between.
  const std::vector<std::string> league = {"Al Smith", "Zed Zee"};
  const AllTimeLeaderLists lists = RankAllTimeLeaders(Table({star, other}, 2), 5, league);
  EXPECT_EQ(lists[2].Entries[0].Name, "Al Smith");
  EXPECT_TRUE(lists[2].Entries[0].InLeague);
  EXPECT_FALSE(lists[2].Entries[1].InLeague);
}

TEST(AllTimeLeadersTest, TheReplaySeasonAddsItsCountsButNotOutsOrEarnedRuns) {
  store::CareerRecord career = Career("Al", "Smith", 1990);
  career.HomeRuns = 300;
  career.Outs = 900;
  career.EarnedRuns = 100;
  store::PlayerRecord p;
  // Both halves of the replay season count: 4 and 6 home runs lift 300 to 310.
  p.Batting(2, 1).HR = 4;
  p.Batting(2, 2).HR = 6;
  p.Batting(2, 2).AB = 200;
  p.Batting(1, 2).AB = 500;  // the real season is no part of it
  p.BattingExtra[2].SB = 7;
  p.Pitching[2].G = 3;
  p.Pitching[2].W = 2;
  // Outs and earned runs are filled in on purpose, so that the unchanged 900 and 100 at the end
  // prove they were left out.
  p.Pitching[2].Outs = 27;
  p.Pitching[2].ER = 5;
  p.Against(2, 1).K = 8;
  // The strikeouts stand in one half and the hit batsman in the other, so both must be read.
  p.Against(2, 2).HBP = 1;
  AddReplaySeason(career, p);
  EXPECT_EQ(career.HomeRuns, 310);
  EXPECT_EQ(career.AtBats, 200);
  EXPECT_EQ(career.StolenBases, 7);
  EXPECT_EQ(career.PitchingGames, 3);
  EXPECT_EQ(career.Wins, 2);
  EXPECT_EQ(career.StrikeoutsPitching, 8);
  EXPECT_EQ(career.HitBatsmen, 1);
  EXPECT_EQ(career.Outs, 900);
  EXPECT_EQ(career.EarnedRuns, 100);
}

}  // namespace
}  // namespace zephra::shell
