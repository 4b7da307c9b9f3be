#include <gtest/gtest.h>

#include <map>
#include <set>

#include "generator/demo_league.h"
#include "generator/demo_schedule.h"
#include "store/league/league_opening.h"
#include "store/league/league_team_loader.h"
#include "store/league/league_teams.h"
#include "store/records/record_file.h"
#include "store/league/schedule.h"
#include "store/state.h"
#include "support/tiny_league_test.h"

namespace zephra::generator {
namespace {

TEST(DemoScheduleTest, EveryTeamPlaysABalancedSeason) {
  const std::vector<ScheduleLeague> leagues = {{{1, 2, 3, 4, 11, 12, 13, 14}}, {{41, 42, 43, 44, 51, 52, 53, 54}}};
  ScheduleShape shape;
  shape.Season = 2019;
  const std::vector<store::ScheduleRecord> games = BuildBalancedSchedule(leagues, shape);
  ASSERT_EQ(games.size(), 16u * 162u / 2u);

  std::map<int, int> played, home;
  std::map<std::pair<int, int>, int> meetings;
  std::set<std::tuple<int, int, int>> teamDays;
  int lastMonth = 0, lastDay = 0;
  for (const store::ScheduleRecord& g : games) {
    ++played[g.VisitorTeam];
    ++played[g.HomeTeam];
    ++home[g.HomeTeam];
    ++meetings[{std::min(g.VisitorTeam, g.HomeTeam), std::max(g.VisitorTeam, g.HomeTeam)}];
    EXPECT_TRUE(teamDays.insert({g.HomeTeam, g.Month, g.Day}).second) << "two games on one day";
    EXPECT_TRUE(teamDays.insert({g.VisitorTeam, g.Month, g.Day}).second) << "two games on one day";
    EXPECT_EQ(store::TeamLeagueByNumber(g.HomeTeam), store::TeamLeagueByNumber(g.VisitorTeam));
    EXPECT_TRUE(g.Month > lastMonth || (g.Month == lastMonth && g.Day >= lastDay)) << "games in date order";
    lastMonth = g.Month;
    lastDay = g.Day;
    EXPECT_EQ(g.Status.Str(), "U");
    EXPECT_EQ(g.Park, 9999);
    EXPECT_EQ(g.Year, 2019);
  }
  for (const auto& [team, count] : played) {
    EXPECT_EQ(count, 162) << team;
    EXPECT_EQ(home[team], 81) << team;
  }
  EXPECT_EQ((meetings[{1, 2}]), 26);
  EXPECT_EQ((meetings[{1, 11}]), 21);
  EXPECT_EQ(games.front().Month, 3);
  EXPECT_LE(games.back().Month, 9);
}

class TinyDemoLeagueTest : public test::TinyLeagueTest {};

TEST_F(TinyDemoLeagueTest, TheLeagueOpensWithItsTeamsRostersAndSchedule) {
  store::OpenLeague();
  store::LoadLeagueTeams();
  EXPECT_EQ(store::League().LeagueRules.League1Name.Str(), "Continental");
  int inLeague = 0;
  for (int team : {1, 2, 41, 42}) {
    const store::TeamRecord& record = store::Teams(team);
    EXPECT_EQ(record.InLeague, 1) << team;
    EXPECT_EQ(record.Season, 2019);
    EXPECT_EQ(record.League, store::TeamLeagueByNumber(team));
    inLeague += record.InLeague;
    int rostered = 0;
    for (int slot = 1; slot <= 100; ++slot) rostered += record.Roster[slot] > 0;
    EXPECT_EQ(rostered, 27) << team;
  }
  EXPECT_EQ(inLeague, 4);

  store::LoadSchedule();
  EXPECT_EQ(store::League().ScheduleCount, 2 * 16 / 2);

  std::vector<store::PlayerRecord> players;
  store::RecordFile(leagueFolder_ / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(4 * 27, players);
  for (const store::PlayerRecord& p : players) {
    EXPECT_FALSE(p.LastName.Str().empty());
    EXPECT_TRUE(p.Team == 1 || p.Team == 2 || p.Team == 41 || p.Team == 42);
  }
}

TEST_F(TinyDemoLeagueTest, TheSameSeedBuildsTheSameLeague) {
  const std::filesystem::path again = folder_.Path() / "again";
  std::filesystem::create_directories(again);
  store::SeedRandom(20261213);
  BuildDemoLeague(again, shape_);
  for (const char* name : {store::kPlayerFile, store::kTeamFile, store::kDefaultScheduleFile}) {
    store::RecordFile first(leagueFolder_ / name, 1);
    store::RecordFile second(again / name, 1);
    EXPECT_EQ(first.ReadWhole(), second.ReadWhole()) << name;
  }
}

}  // namespace
}  // namespace zephra::generator
