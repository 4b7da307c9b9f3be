/*
 * Builds season schedules for leagues of several shapes and checks them game by game. One
 * parameterised test tallies games, home games, meetings and dates in maps while walking through
 * the schedule once, then compares the tallies with the expected numbers of its case. A separate
 * test covers the shapes that must be refused, along with one that just has to fit in its year.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "generator/demo_schedule.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::generator {
namespace {

// The cases below fill these fields by position, so their order here must not change without
// changing every case.
struct SeasonCase {
  std::string Name;
  std::vector<ScheduleLeague> Leagues;
  int DivisionGames = 0;
  int OtherDivisionGames = 0;
  int DivisionMeetings = 0;
  int OtherDivisionMeetings = 0;
  int SeasonGames = 0;  // of every team, half of them at home
  int LastMonth = 0;    // the season is over by the end of this month
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes.
void PrintTo(const SeasonCase& c, std::ostream* os) { *os << c.Name; }

// A league of divisions of `size` teams, numbered from each of `firsts`.
ScheduleLeague Divisions(std::initializer_list<int> firsts, int size) {
  // Divisions({1, 11, 21}, 5) gives 1 to 5, 11 to 15 and 21 to 25.
  ScheduleLeague league;
  for (int first : firsts) {
    for (int team = first; team < first + size; ++team) league.Teams.push_back(team);
  }
  return league;
}

class BalancedScheduleTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(BalancedScheduleTest, EveryTeamPlaysABalancedSeason) {
  const SeasonCase& c = GetParam();
  ScheduleShape shape;
  shape.Season = 2019;
  shape.DivisionGames = c.DivisionGames;
  shape.OtherDivisionGames = c.OtherDivisionGames;
  shape.DivisionMeetings = c.DivisionMeetings;
  shape.OtherDivisionMeetings = c.OtherDivisionMeetings;
  const std::vector<store::ScheduleRecord> games = BuildBalancedSchedule(c.Leagues, shape);
  std::size_t teamCount = 0;
  for (const ScheduleLeague& league : c.Leagues) teamCount += league.Teams.size();
  // Each game serves two teams, so sixteen teams of 162 games need 1296. It also guards front()
  // and back() below against an empty schedule.
  ASSERT_EQ(games.size(), teamCount * static_cast<std::size_t>(c.SeasonGames) / 2u);

  std::map<int, int> played, home;
  std::map<std::pair<int, int>, int> meetings;
  std::set<std::tuple<int, int, int>> teamDays;
  int lastMonth = 0, lastDay = 0;
  for (const store::ScheduleRecord& g : games) {
    ++played[g.VisitorTeam];
    ++played[g.HomeTeam];
    ++home[g.HomeTeam];
    // The smaller number comes first, so a game of 11 at 1 and one of 1 at 11 count under the same
    // pair.
    ++meetings[{std::min(g.VisitorTeam, g.HomeTeam), std::max(g.VisitorTeam, g.HomeTeam)}];
    // insert reports false when the team already has a game on that date, so each team may appear
    // once a day.
    EXPECT_TRUE(teamDays.insert({g.HomeTeam, g.Month, g.Day}).second) << "two games on one day";
    EXPECT_TRUE(teamDays.insert({g.VisitorTeam, g.Month, g.Day}).second) << "two games on one day";
    EXPECT_EQ(store::TeamLeagueByNumber(g.HomeTeam), store::TeamLeagueByNumber(g.VisitorTeam));
    // Games on the same day are allowed, but the date may never go back; the zero start lets the
    // first game through.
    EXPECT_TRUE(g.Month > lastMonth || (g.Month == lastMonth && g.Day >= lastDay)) << "games in date order";
    lastMonth = g.Month;
    lastDay = g.Day;
    EXPECT_EQ(g.Status.Str(), "U");
    EXPECT_EQ(g.Park, 9999);
    EXPECT_EQ(g.Year, 2019);
    EXPECT_EQ(g.ManagerType[1].Str(), "C");
    EXPECT_EQ(g.ManagerType[2].Str(), "C");
  }
  for (const ScheduleLeague& league : c.Leagues) {
    for (int team : league.Teams) {
      EXPECT_EQ(played[team], c.SeasonGames) << team;
      EXPECT_EQ(home[team], c.SeasonGames / 2) << team;
      for (int other : league.Teams) {
        // Each pair is looked at once, with the smaller number first as in the tally's keys.
        if (other <= team) continue;
        const bool rivals = store::TeamDivision(team) == store::TeamDivision(other);
        // A pair that never met reads as 0 from the map and fails unless 0 is expected. The extra
        // parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ((meetings[{team, other}]), rivals ? c.DivisionGames : c.OtherDivisionGames) << team << "-" << other;
      }
    }
  }
  EXPECT_EQ(games.front().Month, 3);
  EXPECT_EQ(games.front().Day, 28);
  EXPECT_LE(games.back().Month, c.LastMonth);
}

// In each case the rivals' and the other teams' games add up to the season. For two divisions of
// four that is 3 x 26 + 4 x 21 = 162, for four of ten 9 x 8 + 30 x 3 = 162, and for one of five 4
// x 12 = 48.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BalancedScheduleTest,
    ::testing::Values(
        SeasonCase{"TwoDivisionsOfFour", {{{1, 2, 3, 4, 11, 12, 13, 14}}, {{41, 42, 43, 44, 51, 52, 53, 54}}},
                   26, 21, 8, 8, 162, 9},
        // Odd leagues leave one team resting each round; rivals meet again
        // in division round robins once the other divisions are done.
        SeasonCase{"ThreeDivisionsOfFive", {Divisions({1, 11, 21}, 5), Divisions({41, 51, 61}, 5)},
                   18, 9, 6, 3, 162, 9},
        SeasonCase{"FourDivisionsOfTen", {Divisions({1, 11, 21, 31}, 10), Divisions({41, 51, 61, 71}, 10)},
                   8, 3, 4, 1, 162, 9},
        SeasonCase{"OneDivisionOfFive", {{{1, 2, 3, 4, 5}}}, 12, 0, 4, 0, 48, 5}),
    [](const ::testing::TestParamInfo<SeasonCase>& info) { return info.param.Name; });

TEST(BalancedScheduleErrorsTest, RefusesALoneTeamAndASeasonPastItsYear) {
  ScheduleShape shape;
  shape.Season = 2019;
  // The second league has a single team, which has nobody to play.
  EXPECT_THROW(BuildBalancedSchedule({{{1, 2}}, {{41}}}, shape), std::invalid_argument);

  // Two teams can meet once a day, and a season starting on 28 March has 279 days left in its
  // year, so 300 games cannot fit while the 240 below can.
  shape.DivisionGames = 300;
  shape.DivisionMeetings = 100;
  shape.OtherDivisionMeetings = 0;
  EXPECT_THROW(BuildBalancedSchedule({{{1, 2}}}, shape), std::invalid_argument);
  shape.DivisionGames = 240;
  shape.DivisionMeetings = 80;
  EXPECT_EQ(BuildBalancedSchedule({{{1, 2}}}, shape).size(), 240u);
}

}  // namespace
}  // namespace zephra::generator
