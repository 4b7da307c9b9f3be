/*
 * Opens the player card on a line that exists only in the in-memory league tables, past the last
 * record of the player file. The tables are loaded, a combined line is appended and edited, and a
 * callback copies what the card has loaded into the sides while it is open.
 */
#include <gtest/gtest.h>

#include "store/league/league_players.h"
#include "store/state/sides.h"
#include "store/stats/teams/combo_tables.h"
#include "teams/card/league_player_card.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

using LeaguePlayerCardTest = RosterScreenTest;

// A traded player's combined line, made in memory past the player file's
// records, opens as the leader lists show it; the file's end holds nothing.
TEST_F(LeaguePlayerCardTest, ACombinedLineOpensAsTheListsHoldIt) {
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& all = store::PlayerTables();
  // The table must end where the file ends, so that the appended index lies beyond its records.
  ASSERT_EQ(all.LeaguePlayerCount, store::CountLeaguePlayers());
  // Held by value, so it does not depend on where the table keeps its rows after the append.
  const store::PlayerRecord first = all.LeaguePlayers(1);
  const int combined = all.AppendPlayer();
  store::PlayerRecord& line = all.LeaguePlayers(combined);
  line = first;
  line.Team = store::kComboBothLeaguesTeam;
  line.LastName = "Traded";
  line.BattingExtra[2].G = 140;
  all.LeaguePlayers2(combined).HomeRunsRobbed(8, 2) = 3;

  store::PlayerRecord shown;
  store::PlayerRecord2 shown2;
  const bool opened = ShowLeaguePlayerCard(combined, {}, [&] {
    shown = store::Sides().SidePlayers(1, 1);
    shown2 = store::Sides().SidePlayers2(1, 1);
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(shown.LastName.Str(), "Traded");
  EXPECT_EQ(shown.Team, store::kComboBothLeaguesTeam);
  EXPECT_EQ(shown.BattingExtra[2].G, 140);
  EXPECT_EQ(shown2.HomeRunsRobbed(8, 2), 3);
  EXPECT_EQ(store::Sides().SideTeam[1], store::kComboBothLeaguesTeam);
  // Opening the card must not replace or reload the line in the league table.
  EXPECT_EQ(all.LeaguePlayers(combined).LastName.Str(), "Traded") << "the lists keep his line";
}

}  // namespace
}  // namespace zephra::teams
