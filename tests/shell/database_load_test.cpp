#include "shell/database_load.h"

#include <gtest/gtest.h>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::shell {
namespace {

class DatabaseLoadTest : public test::StoreTest {};

// A player whose record names a team that does not hold him is a free
// agent in the database; one on the roster keeps his team.
TEST_F(DatabaseLoadTest, PlayersNoRosterHoldsBecomeFreeAgents) {
  store::Folders().LeagueFolder = folder_.Path();
  test::WriteTestTeam(folder_.Path(), 5, 1, 20);
  store::ReadTeamRecord(5);
  store::Teams(5).Roster[7] = 0;
  store::WriteTeamRecord(5);
  store::ReadTeamRecord(5);
  LoadDataBase();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  ASSERT_GE(tables.LeaguePlayerCount, 20);
  EXPECT_EQ(tables.LeaguePlayers(7).Team, 99);
  EXPECT_EQ(tables.LeaguePlayers(8).Team, 5);
  EXPECT_EQ(tables.Players2.size(), tables.Players.size());
  // The file keeps his team: only the listing's copy changes.
  EXPECT_EQ(store::ReadPlayer(7).Team, 5);
}

}  // namespace
}  // namespace zephra::shell
