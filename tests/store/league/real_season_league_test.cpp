/*
 * Checks how IsRealSeasonLeague tells a league of real-season teams from a mixed one, and that
 * DecideRealSeasonLeague puts its verdict into the summary. The table test builds a tiny league in
 * shared state: TwoTeams sets up the teams, and Players fills their rosters and returns the list
 * to be judged. The demo test opens a complete league instead.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/real_season_league.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

struct Player {
  // Team 99 is a free agent in the cases below.
  int team;
  int season;
  int park;
};

class RealSeasonLeagueTest : public test::StoreTest {
 protected:
  // Teams 1 and 2 of season `season` at parks 10 and 20, in the league.
  static void TwoTeams(int season) {
    for (int t : {1, 2}) {
      Teams(t).Season = static_cast<std::int16_t>(season);
      Teams(t).HomePark = static_cast<std::int16_t>(10 * t);
      Teams(t).InLeague = 1;
    }
  }

  // Players numbered from 1 in list order; each on his team's roster.
  static std::vector<PlayerRecord> Players(std::initializer_list<Player> list) {
    std::vector<PlayerRecord> players;
    // Indexed by team number, with entry 0 unused. Rosters count from 1, hence the increment
    // before use, and team 99 must be kept away from this array.
    int slot[3] = {0, 0, 0};
    for (const Player& p : list) {
      PlayerRecord r;
      r.Team = static_cast<std::int16_t>(p.team);
      r.Season = static_cast<std::int16_t>(p.season);
      r.HomePark = static_cast<std::int16_t>(p.park);
      players.push_back(r);
      if (p.team == 1 || p.team == 2) Teams(p.team).Roster[++slot[p.team]] = static_cast<std::int16_t>(players.size());
    }
    return players;
  }
};

TEST_F(RealSeasonLeagueTest, PlayersOfOneSeasonAtTheirTeamsParksMakeOne) {
  struct Case {
    const char* what;
    int teamSeason;
    std::initializer_list<Player> players;
    bool real;
  };
  // The spread is measured from the first player on a team, not between players: 2016 and 2022
  // both pass against 2019 though six years apart, while 2015 and 2023 are four years off and
  // fail.
  const Case cases[] = {
      {"one season, own parks", 2019, {{1, 2019, 10}, {2, 2019, 20}, {1, 2019, 10}}, true},
      {"three seasons apart", 2019, {{1, 2019, 10}, {2, 2016, 20}, {1, 2022, 10}}, true},
      {"four seasons apart", 2019, {{1, 2019, 10}, {2, 2015, 20}}, false},
      {"the first league player sets the season", 2019, {{99, 1950, 1}, {1, 2019, 10}, {2, 2023, 20}}, false},
      {"season 1999 never breaks it", 2019, {{1, 2019, 10}, {2, 1999, 77}}, true},
      {"a free agent is not looked at", 2019, {{1, 2019, 10}, {99, 1960, 5}, {2, 2019, 20}}, true},
      {"another team's park", 2019, {{1, 2019, 10}, {2, 2019, 10}}, false},
      // Before 2000 a roster whose own players share one park confirms it.
      {"old season, rosters share a park", 1975, {{1, 1975, 30}, {1, 1975, 30}, {2, 1975, 40}}, true},
      {"old season, a roster with two parks", 1975, {{1, 1975, 30}, {1, 1975, 31}, {2, 1975, 40}}, false},
      {"old season, a player out of era", 1975, {{1, 1975, 10}, {2, 1960, 20}, {2, 1975, 20}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Players overwrites just the roster slots it needs, so entries of a longer roster from the
    // case before could otherwise linger.
    test::ResetProgramState();
    TwoTeams(c.teamSeason);
    const std::vector<PlayerRecord> players = Players(c.players);
    EXPECT_EQ(IsRealSeasonLeague(players), c.real);
  }
}

class RealSeasonDemoLeagueTest : public test::DataTreeTest {};

// The shipped demo league replays one real season, so its games measure
// their drift from it.
TEST_F(RealSeasonDemoLeagueTest, TheShippedDemoLeagueIsOne) {
  test::OpenShippedDemoLeague(drive_);
  EXPECT_TRUE(Summary().RealSeasonReplayLeague);
  // Cleared so that the second check can pass only if DecideRealSeasonLeague sets the flag itself.
  Summary().RealSeasonReplayLeague = false;
  DecideRealSeasonLeague();
  EXPECT_TRUE(Summary().RealSeasonReplayLeague);
}

}  // namespace
}  // namespace zephra::store
