/*
 * Tests the commands of the draft window: the summary of a pool player, the deletion of partial
 * records or of all free agents, the choice of the draft team and the report of a team's picks.
 * Pool writes the given players to the test folder under numbers from 1 and loads them, so a
 * player's place in the list is also his number. Commands that delete ask first, and take their
 * answers from a queue filled before the call. A deleted player is one whose team has become 0,
 * which the tests look for in the file, in memory or in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/draft_fixture.h"
#include "teams/draft/pool/draft_players.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_window_commands.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

class DraftWindowCommandsTest : public test::DraftTest {
 protected:
  // Writes the players as numbers 1.. and loads them as the pool.
  void Pool(const std::vector<PlayerRecord>& players) {
    for (std::size_t i = 0; i < players.size(); ++i) {
      test::WritePoolPlayer(folder_.Path(), static_cast<int>(i) + 1, players[i]);
    }
    LoadAgents();
  }
  // Clears the games at all nine positions, so that the arguments alone decide where he plays.
  // Position 0 leaves him without any games in the field.
  static PlayerRecord Fielder(int pitched, int position, int games) {
    PlayerRecord p = test::DraftPoolPlayer(1);
    p.FirstName = "Al";
    p.LastName = "Bo";
    for (int at = 1; at <= 9; ++at) p.Fielding(at, 1).G = 0;
    p.Pitching[1].G = static_cast<std::uint8_t>(pitched);
    if (position > 0) p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    // Range 7 at position 3 is the number shown in brackets after "First Baseman".
    p.Range[3] = 7;
    return p;
  }
};

TEST_F(DraftWindowCommandsTest, ThePlayerSummaryShowsThePitcherAndHisMostPlayedPosition) {
  // The caption and the position line follow different rules. Six games pitched make the first
  // player a "P" in the caption, though his position line names first base with its 100 games.
  // Three are not enough for the second, who has no position at all: he gets an outfield spot in
  // the caption and is a designated hitter below.
  Pool({Fielder(6, 3, 100), Fielder(3, 0, 0)});
  const PlayerSummary first = DisplayPoolPlayer(1);
  EXPECT_EQ(first.Caption, "Al Bo P");
  EXPECT_EQ(first.Position, "First Baseman(7)");
  EXPECT_EQ(first.Bats, "Bats: R");
  EXPECT_EQ(first.Age, "Age: 21");

  const PlayerSummary second = DisplayPoolPlayer(2);
  const std::string outfield = second.Caption.substr(second.Caption.size() - 2);
  // Any of the three outfield spots will do; the test does not fix which one.
  EXPECT_TRUE(outfield == "LF" || outfield == "CF" || outfield == "RF") << second.Caption;
  EXPECT_EQ(second.Position, "Designated Hitter");
}

TEST_F(DraftWindowCommandsTest, PartialPlayersLoseOnlyTheThinnerFreeAgentRecords) {
  // Sets the other batting and pitching splits to 0, so that a record is as full as the at-bats
  // given here.
  const auto withAtBats = [](int atBats, int season) {
    PlayerRecord p = test::DraftPoolPlayer(1);
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBats);
    p.Batting(1, 2).AB = 0;
    p.Against(1, 1).AB = 0;
    p.Against(1, 2).AB = 0;
    p.Season = static_cast<std::int16_t>(season);
    return p;
  };
  // 1 the combined record; 2 a partial one; 3 as thin, another season;
  // 4 as full as 1; 5 a rostered partial record of team 1.
  PlayerRecord rostered = withAtBats(50, 1985);
  rostered.Team = 1;
  Pool({withAtBats(400, 1985), withAtBats(100, 1985), withAtBats(100, 1986), withAtBats(400, 1985), rostered});
  // He was not put on team 1's roster, and the load lists such a player as a free agent in memory.
  // His team has to be set again before the command runs.
  store::PlayerTables().LeaguePlayers(5).Team = 1;

  dialogs_.yesNoAnswers.push_back(true);
  ASSERT_TRUE(DeletePartialPlayers());
  // Only number 2 goes: he has fewer at-bats than 1 in the same season. Another season, an equal
  // 400 at-bats or a place on a team each protect a record.
  const int expected[] = {store::kFreeAgentTeam, 0, store::kFreeAgentTeam, store::kFreeAgentTeam, 1};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(store::PlayerTables().LeaguePlayers(n).Team, expected[n - 1]) << n;
  }
  EXPECT_EQ(store::ReadPlayer(2).Team, 0);
  EXPECT_NE(store::ReadPlayer(5).Team, 0);
}

TEST_F(DraftWindowCommandsTest, DeletingAllFreeAgentsTakesTwoYeses) {
  Pool({test::DraftPoolPlayer(1), test::DraftPoolPlayer(2)});
  // The second question is answered no, so the first yes must not have deleted anything. The queue
  // is replaced, not extended, for the second attempt.
  dialogs_.yesNoAnswers = {true, false};
  EXPECT_FALSE(DeleteAllFreeAgents());
  EXPECT_EQ(store::ReadPlayer(1).Team, store::kFreeAgentTeam);
  dialogs_.yesNoAnswers = {true, true};
  EXPECT_TRUE(DeleteAllFreeAgents());
  EXPECT_EQ(store::ReadPlayer(1).Team, 0);
  EXPECT_EQ(store::ReadPlayer(2).Team, 0);
}

// Each of the two questions warns with the error icon, its text as title.
TEST_F(DraftWindowCommandsTest, DeletingAllFreeAgentsWarnsTwiceWithTheErrorIcon) {
  Pool({test::DraftPoolPlayer(1)});
  dialogs_.yesNoAnswers = {true, true};
  EXPECT_TRUE(DeleteAllFreeAgents());
  // Asserted before the loop, which would pass without a single check if no dialog had been shown.
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  for (const auto& asked : dialogs_.shown) {
    EXPECT_EQ(asked.icon, platform::DialogIcon::Critical) << asked.text;
    EXPECT_EQ(asked.title, asked.text);
  }
}

TEST_F(DraftWindowCommandsTest, ChoosingTheDraftTeamFixesTheFileAndKeepsThePool) {
  PlayerRecord unmigrated = test::DraftPoolPlayer(2);
  Pool({test::DraftPoolPlayer(1), unmigrated});
  // A record the file still holds in its old form; the pool keeps him listed.
  unmigrated.TeamMigrated = 0;
  unmigrated.OldTeamNumber = 5;
  unmigrated.Team = 0;
  // Writes straight to the file after the pool was loaded, so file and memory now disagree about
  // player 2.
  store::RecordFile(folder_.Path() / store::kPlayerFile, store::kPlayerRecordLength).Write(2, unmigrated);

  ChooseDraftTeam(3);
  EXPECT_EQ(LeagueOps().DraftTeam, 3);
  const PlayerRecord fixed = store::ReadPlayer(2);
  EXPECT_EQ(fixed.TeamMigrated, 251);
  EXPECT_EQ(fixed.Team, 5);
  // The file gets his former team 5, while the table in memory still lists him in the pool:
  // choosing a team does not load the pool again.
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(2).Team, store::kFreeAgentTeam);
}

TEST_F(DraftWindowCommandsTest, TheChoicesReportListsTheTeamsPicks) {
  Pool({Fielder(0, 6, 120)});
  store::DraftLogRecord& log = store::League().DraftLog;
  // The report is headed with the city, so the team needs one.
  store::Teams(4).City = "Springfield";
  log.Rounds = 2;
  log.DraftOrder(1, 12) = 4;
  // An entry without a pick is still listed, with no player after it. The position has room for
  // two characters, so 130 is shown as 13.
  log.DraftOrder(2, 130) = 4;
  // An entry of another team, which must be missing from the report for team 4.
  log.DraftOrder(2, 1) = 2;
  store::League().DraftPrefs.DraftPicks(1, 12) = 1;
  const std::vector<std::string> expected = {"Springfield Draft choices", "", " 1-12  SS Al Bo", " 2-13   "};
  EXPECT_EQ(DraftChoicesLines(4), expected);
}

}  // namespace
}  // namespace zephra::teams
