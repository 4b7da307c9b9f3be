/*
 * Follows a round-by-round draft as it runs: how far one call of ContinueDraft goes, what stops
 * it, and what each pick leaves behind. The computer's picks come from ContinueDraft; a human's
 * pick is made by setting the team and the selected player in LeagueOps and calling DraftPlayer.
 * Results show up in the pick grid, in the files, in the recorded dialogs and in a test view that
 * notes what the draft window was told. The last argument of SetRoundByRoundDraft chooses the
 * stop: 1 after a pick, 2 after a round, 3 when nothing else halts the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/league/draft_log_record.h"
#include "support/draft_fixture.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_progress.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

// Four teams of 12 players with computer general managers and 40 free
// agents, the pool loaded.
class DraftProgressTest : public test::DraftTest {
 protected:
  static constexpr int kTeams = 4;

  void SetUp() override {
    DraftTest::SetUp();
    // Keeps the number of the first free agent, from which tests find a player to draft.
    firstAgent_ = test::WriteDraftLeague(folder_.Path(), kTeams, 12, 40);
    LoadAgents();
  }

  // Gives an empty text when no dialog was shown, since back() on an empty list is undefined.
  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

  int firstAgent_ = 0;
};

TEST_F(DraftProgressTest, AfterEachPickMakesOnePickACall) {
  test::SetRoundByRoundDraft(kTeams, 3, 1);
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 1);
  EXPECT_NE(Pick(1, 1), 0);
  // The window is already told of the next team, though that team has not picked.
  EXPECT_EQ(view_.teamOnClock, 2);
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 2);
  EXPECT_NE(Pick(1, 2), 0);
}

TEST_F(DraftProgressTest, AfterEachRoundStopsAfterTheRoundsLastPick) {
  test::SetRoundByRoundDraft(kTeams, 3, 2);
  ContinueDraft();
  EXPECT_EQ(PicksMade(), kTeams);
  for (int position = 1; position <= kTeams; ++position) EXPECT_NE(Pick(1, position), 0) << position;
  // The round is over after 4 picks, and the clock is back at team 1 for round 2.
  EXPECT_EQ(view_.teamOnClock, 1);
  EXPECT_EQ(view_.pickLabel, "Round:2");
  EXPECT_EQ(LeagueOps().DraftRoundCursor, 2);
}

TEST_F(DraftProgressTest, EachHumanGeneralManagerStopsTheRun) {
  test::SetRoundByRoundDraft(kTeams, 1, 3);
  // Kind 0 is a human. Teams 2 and 3 are set so after the draft is prepared; team 1 stays with the
  // computer.
  store::League().DraftLog.GMKind[2] = 0;
  store::League().DraftLog.GMKind[3] = 0;
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 1);
  EXPECT_EQ(LeagueOps().DraftTeam, 2);
  EXPECT_TRUE(view_.draftPlayerEnabled);

  int agent = firstAgent_;
  while (store::PlayerTables().LeaguePlayers(agent).Team != store::kFreeAgentTeam) ++agent;
  LeagueOps().SelectedPlayerSlot = agent;
  DraftPlayer();
  EXPECT_EQ(Pick(1, 2), agent);
  // The run goes on after the human's pick but halts at once, as team 3 is human too.
  EXPECT_EQ(LeagueOps().DraftTeam, 3);
  EXPECT_EQ(PicksMade(), 2);
  // The list holds the player drafted by hand and not the one the computer took for team 1.
  EXPECT_EQ(view_.hidden, std::vector<int>{agent});
}

TEST_F(DraftProgressTest, AnOrderOfThreeRoundsCompletesAFiveRoundDraftAfterRoundThree) {
  test::SetRoundByRoundDraft(kTeams, 3, 3);
  // Raises the round count after an order for 3 rounds was made, so rounds 4 and 5 have no teams.
  // The draft ends after 3 x 4 = 12 picks, while the message still names 5 rounds.
  store::League().DraftLog.Rounds = 5;
  ContinueDraft();
  EXPECT_EQ(PicksMade(), 3 * kTeams);
  EXPECT_EQ(LastMessage(), "Round-By-Round Draft Is Complete (5 Rounds)!");
  EXPECT_EQ(view_.teamOnClock, 0);
}

TEST_F(DraftProgressTest, EveryPickIsInTheFileAtOnce) {
  test::SetRoundByRoundDraft(kTeams, 2, 1);
  ContinueDraft();
  const int player = Pick(1, 1);
  // Opens the file directly instead of using the loaded state, so the check sees what the pick
  // really wrote. The picks are in record 2 of the draft log file.
  const auto written = store::RecordFile(folder_ / store::kDraftLogFile, store::kDraftLogRecordLength)
                           .Read<store::DraftPreferences>(2);
  EXPECT_EQ(written.DraftPicks(1, 1), player);
  const PlayerRecord drafted = store::ReadPlayer(player);
  EXPECT_EQ(drafted.Team, 1);
  EXPECT_EQ(drafted.DraftRound, 1);
  store::ReadTeamRecord(1);
  // The 12 players written for the team fill slots 1 to 12, so the first pick lands in slot 13.
  EXPECT_EQ(store::Teams(1).Roster[13], player);
}

TEST_F(DraftProgressTest, AFullRosterRecordsNoPickAndStopsTheRun) {
  test::SetRoundByRoundDraft(kTeams, 1, 3);
  // Gives team 2 a roster of 100 players. The file is read again afterwards because the team in
  // memory still has its 12.
  test::WriteTestTeam(folder_.Path(), 2, 200, 100);
  store::ReadTeamRecord(2);

  ContinueDraft();

  EXPECT_EQ(LastMessage(), "This team is full! (Testville Testers)");
  EXPECT_EQ(dialogs_.shown.back().title, "This team is full!");
  EXPECT_NE(Pick(1, 1), 0);
  EXPECT_EQ(Pick(1, 2), 0);
  // The run does not skip the full team: position 3 stays empty as well, and team 2 remains on the
  // clock.
  EXPECT_EQ(Pick(1, 3), 0);
  EXPECT_EQ(LeagueOps().DraftTeam, 2);
}

TEST_F(DraftProgressTest, ADrafteeWithLittlePlayStaysInactive) {
  struct Case {
    int atBats;
    int inactive;
  };
  for (const Case c : {Case{30, 1}, Case{300, 0}}) {
    const int player = firstAgent_ + 1;  // a position player
    PlayerRecord& agent = store::PlayerTables().LeaguePlayers(player);
    // Both cases draft the same man, so he goes back to the pool and to active before each. His
    // walks are set to 0 so that the at-bats alone make up his batting play.
    agent.Team = store::kFreeAgentTeam;
    agent.SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    agent.SeasonBatting.BB = 0;
    agent.Inactive = 0;
    // Frees the slot that the first case filled, and writes the team so that the file agrees with
    // memory.
    store::Teams(1).Roster[13] = 0;
    store::WriteTeamRecord(1);
    LeagueOps().DraftTeam = 1;
    LeagueOps().SelectedPlayerSlot = player;
    DraftPlayer();
    const PlayerRecord written = store::ReadPlayer(player);
    EXPECT_EQ(written.Inactive, c.inactive) << c.atBats;
    EXPECT_EQ(written.Team, 1);
    EXPECT_EQ(written.AvailableToDay, 31);
  }
}

TEST_F(DraftProgressTest, DraftPlayerNeedsATeamAndAPlayer) {
  struct Case {
    int team;
    int player;
    const char* message;
  };
  // Each case leaves out one of the two inputs. Both refusals use the message as the title too,
  // and player 50 must still be a free agent in the file at the end.
  for (const Case c : {Case{0, 50, "You must specify a team!"}, Case{1, 0, "You must specify a player!"}}) {
    LeagueOps().DraftTeam = c.team;
    LeagueOps().SelectedPlayerSlot = c.player;
    DraftPlayer();
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(dialogs_.shown.back().title, c.message);
  }
  EXPECT_EQ(store::ReadPlayer(50).Team, store::kFreeAgentTeam);
}

}  // namespace
}  // namespace zephra::teams
