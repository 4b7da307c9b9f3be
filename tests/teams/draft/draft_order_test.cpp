/*
 * Exercises the draft order grid and the commands around it: filling entries, cancelling a pick,
 * clearing the grid, drawing a random order, printing results, storing eligibility limits and
 * setting general manager kinds. The order and the picks live in global league state, indexed by
 * round and then position, with 0 for an empty entry. Questions are answered from a queue of
 * yes/no answers that a test fills before the command runs. Many checks read the files back,
 * because a command has to change both the memory and the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/draft_fixture.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_progress.h"
#include "teams/draft/draft_window_commands.h"
#include "teams/draft/general_managers.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

// Eight teams of 12 players and 40 free agents, the pool loaded.
class DraftOrderTest : public test::DraftTest {
 protected:
  static constexpr int kTeams = 8;

  void SetUp() override {
    // The base setup comes first, since the league is written into its folder; the pool can be
    // loaded only once those files exist.
    DraftTest::SetUp();
    test::WriteDraftLeague(folder_.Path(), kTeams, 12, 40);
    LoadAgents();
  }

  static store::DraftLogRecord& Log() { return store::League().DraftLog; }
  static int Order(int round, int position) { return Log().DraftOrder(round, position); }

  // One pick made by the computer for the team at position 1 of round 1.
  int MakeFirstPick() {
    // The arguments are teams, rounds and where a run stops. The last 1 stops it after one pick,
    // so ContinueDraft fills just round 1, position 1.
    test::SetRoundByRoundDraft(kTeams, 2, 1);
    ContinueDraft();
    return Pick(1, 1);
  }
};

// Only round 1 is clicked; the other rounds must follow from it. With 8 teams an even round
// mirrors the positions, so team 1 picks first in rounds 1 and 3 and eighth in rounds 2 and 4.
TEST_F(DraftOrderTest, ALoopDraftFilledFromRoundOneReversesEvenRounds) {
  Log().Rounds = 4;
  Log().DraftStyle = kLoopStyle;
  for (int position = 1; position <= kTeams; ++position) {
    dialogs_.yesNoAnswers.push_back(true);
    ASSERT_TRUE(DraftOrderCellClick(position, 1, position));
  }
  for (int round = 1; round <= 4; ++round) {
    EXPECT_EQ(Order(round, round % 2 == 1 ? 1 : kTeams), 1) << round;
    EXPECT_EQ(Order(round, round % 2 == 1 ? kTeams : 1), kTeams) << round;
  }
  // Reads the log back from disk, so the next check shows that the clicks saved the order and did
  // not just change memory.
  store::ReadDraftLog();
  EXPECT_EQ(Order(4, kTeams), 1);
}

TEST_F(DraftOrderTest, AnEntryNeedsAChosenTeam) {
  Log().Rounds = 2;
  // The third argument is the chosen team, and 0 stands for none.
  EXPECT_FALSE(DraftOrderCellClick(1, 1, 0));
  EXPECT_EQ(dialogs_.shown.back().text, "You must select a team to enter.");
  EXPECT_EQ(Order(1, 1), 0);
}

TEST_F(DraftOrderTest, ACancelledPickReturnsThePlayerAndReopensTheEntry) {
  const int player = MakeFirstPick();
  ASSERT_NE(player, 0);
  const int park = store::ReadPlayer(player).HomePark;
  // The park must not be 0, or the later check that the cancel keeps it would prove little.
  ASSERT_NE(park, 0);

  dialogs_.yesNoAnswers.push_back(true);
  // No team is chosen, yet the click succeeds, because the entry already holds a pick and the
  // click is about taking it back.
  ASSERT_TRUE(DraftOrderCellClick(1, 1, 0));
  EXPECT_EQ(dialogs_.shown.back().title, store::ReadPlayer(player).ShortName.Str() + " was selected here!");

  const store::PlayerRecord written = store::ReadPlayer(player);
  EXPECT_EQ(written.Team, store::kFreeAgentTeam);
  EXPECT_EQ(written.HomePark, park);
  // Reloads the team so that the roster searched below is the one on disk.
  store::ReadTeamRecord(1);
  const auto& roster = store::Teams(1).Roster;
  EXPECT_EQ(std::count(roster.begin(), roster.end(), player), 0);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(player).Team, store::kFreeAgentTeam);
  EXPECT_EQ(Pick(1, 1), 0);
  EXPECT_EQ(FindTeamOnClock(), 1);
  EXPECT_EQ(LeagueOps().DraftTeam, 1);
}

// Unlike cancelling a single pick, clearing empties the order and the picks but leaves the drafted
// player's record with team 1.
TEST_F(DraftOrderTest, ClearingTheGridKeepsDraftedPlayersOnTheirTeams) {
  const int player = MakeFirstPick();
  dialogs_.yesNoAnswers.push_back(true);
  ASSERT_TRUE(ClearDraftGrid());
  EXPECT_EQ(PicksMade(), 0);
  EXPECT_EQ(Order(1, 1), 0);
  EXPECT_EQ(store::ReadPlayer(player).Team, 1);
}

TEST_F(DraftOrderTest, ARandomOrderRefusesOnlyOncePicksOfTheRoundsExist) {
  Log().Rounds = 2;
  Log().DraftStyle = kLoopStyle;
  // A pick in round 3 lies outside a draft of 2 rounds and must not block the new order.
  store::League().DraftPrefs.DraftPicks(3, 1) = 200;
  dialogs_.yesNoAnswers.push_back(true);
  ASSERT_TRUE(RandomDraftOrder());
  std::set<int> first;
  for (int position = 1; position <= kTeams; ++position) {
    first.insert(Order(1, position));
    EXPECT_EQ(Order(2, kTeams + 1 - position), Order(1, position));
    // The order is filled far beyond the 2 rounds in use. Round 40 is even, so it mirrors round 1
    // just as round 2 does: position 1 there matches position 8.
    EXPECT_EQ(Order(40, kTeams + 1 - position), Order(1, position));
  }
  // Eight different entries with no 0 among them: each position got a team and none came up twice.
  EXPECT_EQ(first.size(), static_cast<std::size_t>(kTeams));
  EXPECT_EQ(first.count(0), 0u);

  // The very last entry of round 2 is enough to count as a draft under way.
  store::League().DraftPrefs.DraftPicks(2, kTeams) = 200;
  EXPECT_FALSE(RandomDraftOrder());
  EXPECT_EQ(dialogs_.shown.back().text, "The draft has already begun!");
}

TEST_F(DraftOrderTest, TheResultsOfFourRoundsPrintTwoGroups) {
  const int player = MakeFirstPick();
  Log().Rounds = 4;
  const std::vector<std::string> lines = DraftResultsLines();
  // Rounds are printed three to a group, so 4 rounds need two. Each group takes 2 lines and one
  // for each of the 8 teams, after 2 lines at the top: 2 + 2 x 10 = 22. The second group's round
  // heading is therefore at index 3 + 8 + 2 = 13.
  ASSERT_EQ(lines.size(), 2u + 2 * (2 + kTeams));
  EXPECT_EQ(lines[3].substr(0, 11), "    Round 1");
  EXPECT_EQ(lines[3].substr(34), "    Round 2" + std::string(23, ' ') + "     Round 3");
  EXPECT_EQ(lines[3 + kTeams + 2].substr(0, 11), "    Round 4");
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  EXPECT_EQ(lines[4].substr(0, 9 + p.FirstName.Str().size()), "  1 TST " + p.FirstName.Str() + " ");
  // The row of position 2, which has no pick yet, is an empty string and not a run of blanks.
  EXPECT_EQ(lines[5], "");
}

TEST_F(DraftOrderTest, EligibilityPairsAreClamped) {
  // The texts are pairs of minimum and maximum. Text that is no number and negative numbers become
  // 0, and a minimum above its maximum is dropped to 0: 25 and 20 give 0 and 20, while 1900 and -5
  // give 0 and 0.
  StoreDraftEligibility({"100", "600", "x", "-3", "25", "20", "1900", "-5"});
  const auto& limits = store::League().LeagueRules.DraftEligibilityLimits;
  const int expected[] = {100, 600, 0, 0, 0, 20, 0, 0};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(limits[i], expected[i - 1]) << i;
}

TEST_F(DraftOrderTest, AGeneralManagerKindIsTheSameInTheLogAndTheManagerFile) {
  SetGeneralManagerKind(3, kComputerGeneralManager);
  store::ReadDraftLog();
  EXPECT_EQ(Log().GMKind[3], 1);
  // Empties the record in memory, so that the value checked below can come only from the file.
  store::Managers(3) = {};
  store::LoadManagerRecords(3);
  EXPECT_EQ(store::Managers(3).ComputerGM, 1);
}

TEST_F(DraftOrderTest, EveryPickMadeLeavesNoTeamOnTheClock) {
  test::SetRoundByRoundDraft(kTeams, 3, 3);
  ContinueDraft();
  ASSERT_EQ(PicksMade(), 3 * kTeams);
  // The 4 is one past the three rounds drafted. DraftTeam, which holds the team on the clock, is
  // 0.
  EXPECT_EQ(FindTeamOnClock(), 4);
  EXPECT_EQ(LeagueOps().DraftTeam, 0);
}

}  // namespace
}  // namespace zephra::teams
