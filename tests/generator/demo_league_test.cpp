/*
 * Builds on a small league of four teams, two in each league, and checks what the store makes of
 * its files. The tests open the league, read its player file directly and compare the two views
 * with fixed counts. The last test builds the league again from a seed and expects the same bytes,
 * which holds only while every random draw happens in the same order.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "generator/demo_league.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/schedule/schedule.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/tiny_league_test.h"

namespace zephra::generator {
namespace {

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
    // A filled roster slot holds a number above zero, and each comparison adds 1, so this counts
    // the filled slots: 27 for each team.
    for (int slot = 1; slot <= 100; ++slot) rostered += record.Roster[slot] > 0;
    EXPECT_EQ(rostered, 27) << team;
  }
  EXPECT_EQ(inLeague, 4);

  store::LoadSchedule();
  // This comes to 16 games. Each game involves two teams, so the four teams average 8 games
  // apiece.
  EXPECT_EQ(store::League().ScheduleCount, 2 * 16 / 2);

  std::vector<store::PlayerRecord> players;
  store::RecordFile(leagueFolder_ / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(4 * 27, players);
  for (const store::PlayerRecord& p : players) {
    EXPECT_FALSE(p.LastName.Str().empty());
    EXPECT_TRUE(p.Team == 1 || p.Team == 2 || p.Team == 41 || p.Team == 42);
  }
}

// A club over the active limit has a player sent down before its first game
// and kept down all season.
TEST_F(TinyDemoLeagueTest, EveryClubsActiveRosterFitsTheLimitOnOpeningDayAndInThePlayoffs) {
  store::OpenLeague();
  std::vector<store::PlayerRecord> players;
  store::RecordFile(leagueFolder_ / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(4 * 27, players);
  // The players are read once, so both passes count the same men and only the limit can differ.
  // The game state must be set before SetRosterLimits, which takes no arguments.
  for (const bool playoff : {false, true}) {
    game::GameState& game = game::Game();
    game.GameInProgress = true;
    game.PlayoffGame = playoff;
    game.CurrentMonth = playoff ? 10 : 4;
    game.CurrentDay = 1;
    store::SetRosterLimits();
    for (int team : {1, 2, 41, 42}) {
      int active = 0;
      for (const store::PlayerRecord& p : players) active += p.Team == team && p.Inactive == 0;
      // Of the 27 players on a roster one is marked inactive, which leaves 26 to fit under the
      // limit.
      EXPECT_EQ(active, 26) << team;
      EXPECT_LE(active, store::League().ActiveRosterLimit) << team << (playoff ? " in the playoffs" : " on opening day");
    }
  }
}

TEST_F(TinyDemoLeagueTest, TheSameSeedBuildsTheSameLeague) {
  const std::filesystem::path again = folder_.Path() / "again";
  std::filesystem::create_directories(again);
  // The seed must be the one behind the fixture's own league, and it is set directly before the
  // build because any draw in between would shift all later ones.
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
