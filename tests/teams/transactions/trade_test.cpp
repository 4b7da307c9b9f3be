/*
 * Moves players between teams and runs the commands that act on several players at once. A trade
 * copies the player into a new or reused record for the receiving team and leaves the old record
 * behind as a former player, so most tests check both ends. MarkForTrade must come before
 * TradeMarkedPlayers, which takes only the receiving team. Since a trade works on files as well as
 * on loaded sides, the tests save their changes first and load a team again before looking at its
 * slots.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/team_files.h"
#include "store/records/record_codec.h"
#include "support/files/raw_file.h"
#include "teams/transactions/multiple_moves.h"
#include "teams/transactions/record_numbers.h"
#include "teams/transactions/trade.h"
#include "transactions_fixture.h"

namespace zephra::teams {
namespace {

class TradeTest : public TransactionsTest {
 protected:
  // Marks the slots of team 5 and trades them to `team` with the answers given.
  bool Trade(const std::vector<int>& slots, int team, std::deque<bool> answers) {
    // Answers are used in order: the first confirms the trade, the second says whether the replay
    // statistics are zeroed. The queue is replaced as a whole, so nothing left from an earlier
    // trade can answer for this one.
    MarkForTrade(kTeam, slots);
    dialogs_.yesNoAnswers = std::move(answers);
    return TradeMarkedPlayers(team);
  }
};

TEST_F(TradeTest, ATradedPlayerKeepsOrLosesHisReplayStatisticsWithTheNewTeam) {
  // Zeroed, his line no longer holds games with the old team, so the card
  // names none.
  struct Case {
    bool zero;
    int totalsRecord;
    int replayGames;
    const char* tradedFrom;
    int tradedFlag;
  };
  // With statistics kept, the copy shows 7 replay games, "TST" as the previous team and both flags
  // at 1; zeroed, all four are empty.
  for (const Case c : {Case{false, 1, 7, "TST", 1}, Case{true, 0, 0, "", 0}}) {
    TearDown();
    // Both cases expect the copy in record 25 and slot 13, so the second needs a league without
    // the first one's trade. The folder is emptied between TearDown and SetUp, which then writes
    // the two teams afresh.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);
    SetUp();
    // The fixture's set-up does not clear the recorded dialogs, and the check below reads the
    // first one.
    dialogs_.shown.clear();
    Player(1, 2).BattingExtra[2].G = 7;
    Player(1, 2).BattingExtra[1].G = 120;
    store::Sides().SidePlayoffStats(1, 2).PlayoffBatting[1].AB = 9;
    store::Sides().SidePlayers3(1, 2).OppAB[1] = 5;
    // Player and the side records are only memory until saved; this puts the planted statistics on
    // disk ahead of the trade.
    Save(1, kTeam);
    ASSERT_TRUE(Trade({2}, kOther, {true, c.zero}));
    EXPECT_EQ(dialogs_.shown[0].text, "Trade Player2 to Othertown?");
    Load(2, kOther);
    const store::PlayerRecord& copy = Player(2, 13);
    EXPECT_EQ(copy.LastName.Str(), "Player2");
    EXPECT_EQ(copy.Team, kOther);
    EXPECT_EQ(copy.PlayerId, 25);
    EXPECT_EQ(copy.TotalsRecord, c.totalsRecord);
    EXPECT_EQ(copy.PreviousTeam.Str(), c.tradedFrom);
    EXPECT_EQ(copy.TradedFlag, c.tradedFlag);
    EXPECT_EQ(copy.BattingExtra[2].G, c.replayGames);
    EXPECT_EQ(copy.BattingExtra[1].G, 120) << "the real season stays";
    // Playoff lines are carried over in both cases, while the per-opponent lines follow the answer
    // about zeroing.
    EXPECT_EQ(store::Sides().SidePlayoffStats(2, 13).PlayoffBatting[1].AB, 9) << "his playoff lines go with him";
    EXPECT_EQ(store::Sides().SidePlayers3(2, 13).OppAB[1], c.zero ? 0 : 5) << "his per-opponent lines go with him";
    Load(1, kTeam);
    EXPECT_EQ(Player(1, 2).Team, kTeam + 100);
    EXPECT_EQ(Player(1, 2).BattingExtra[2].G, 7) << "the old record keeps his statistics";
  }
}

TEST_F(TradeTest, AClubTheComputerCoachesTakesTheTradedPlayerIntoItsChartsAndLineups) {
  // Player 2, a third baseman, goes to team 6, whose saved lineup and depth
  // chart were made without him; a human coach keeps his own.
  struct Case {
    int coach;
    bool takenIn;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);
    SetUp();
    Player(1, 2).BattingExtra[1].G = 150;
    Player(1, 2).Fielding(5, 1).G = 150;
    Save(1, kTeam);
    Load(2, kOther);
    // Another third baseman holds the lineup spot and depth rank the newcomer could take. Under a
    // computer coach rank 7 passes from slot 1 to slot 13 and slot 1 loses its lineup spot; under
    // a human coach both stay as saved.
    Player(2, 1).SavedLineupSpot[6] = 5;
    Player(2, 1).SavedLineupPosition[6] = 5;
    Player(2, 1).DepthRank(5, 2) = 7;
    Save(2, kOther);
    store::Managers(kOther).ManagerControl = static_cast<std::uint8_t>(c.coach);
    // The coach setting is written out at once, so that it also holds for whatever reads the
    // manager record from disk.
    store::WriteManagerRecord(kOther);
    ASSERT_TRUE(Trade({2}, kOther, {true, true}));
    Load(2, kOther);
    ASSERT_EQ(Player(2, 13).LastName.Str(), "Player2");
    EXPECT_EQ(Player(2, 13).DepthRank(5, 2), c.takenIn ? 7 : 0) << "coach " << c.coach;
    EXPECT_EQ(Player(2, 1).SavedLineupSpot[6], c.takenIn ? 0 : 5) << "coach " << c.coach;
    EXPECT_EQ(Player(2, 1).DepthRank(5, 2), c.takenIn ? 0 : 7) << "coach " << c.coach;
  }
}

TEST_F(TradeTest, ThePlayerLeavesHisOldTeamsPlansAndATeamAbove200) {
  // Team 5's players move to team 205 for this case.
  store::Sides().SideTeam[1] = 0;
  // Team 205 gets players 30 to 33 in slots 1 to 4, so slot 2 is player 31. With slot and record
  // number different, the test shows that a lineup cell holds the slot: the 2 planted below must
  // be cleared when player 31 leaves.
  test::WriteTestTeam(folder_.Path(), 205, 30, 4);
  store::LoadLeagueTeams();
  Load(1, 205);
  Daily(205, 5, 1, 1, 1) = 2;
  Player(1, 2).CloserRank[1] = 1;
  Save(1, 205);
  MarkForTrade(205, {2});
  dialogs_.yesNoAnswers = {true, false};
  ASSERT_TRUE(TradeMarkedPlayers(kOther));
  Load(1, 205);
  // The mark for a former player is still the team number plus 100, here 305, even for a team that
  // is itself above 200.
  EXPECT_EQ(store::ReadPlayer(31).Team, 305);
  EXPECT_EQ(store::ReadPlayer(31).CloserRank[1], 0);
  EXPECT_EQ(Daily(205, 5, 1, 1, 1), 0);
}

TEST_F(TradeTest, AFormerPlayerHoldsHisSlotOnlyWithReplayGames) {
  // Team 6's entries are all taken; slot 12 holds player 24, a former player.
  struct Case {
    int replayGames;
    bool traded;
  };
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
    store::TeamRecord other;
    teams.Read(kOther, other);
    // The filler repeats players 13 to 23: slot 23 gets 23 and slot 24 starts again at 13. Player
    // 24 never comes up, so slot 12 is his only entry.
    for (int slot = 13; slot <= 100; ++slot) other.Roster[slot] = static_cast<std::int16_t>(13 + (slot - 13) % 11);
    teams.Write(kOther, other);
    store::PlayerRecord former = store::ReadPlayer(24);
    former.Team = kOther + 100;
    former.BattingExtra[2].G = static_cast<std::int16_t>(c.replayGames);
    store::WritePlayer(24, former);
    store::LoadLeagueTeams();
    // The refused case leaves the league at 24 players, so the second case can go on without a new
    // set-up. There the former player has no replay games, and his slot 12 takes the traded player
    // as record 25.
    EXPECT_EQ(Trade({1}, kOther, {true, false}), c.traded);
    if (!c.traded) {
      EXPECT_EQ(LastText(), "Othertown roster is full!");
      EXPECT_EQ(store::CountLeaguePlayers(), 24);
      continue;
    }
    Load(2, kOther);
    EXPECT_EQ(store::Teams(kOther).Roster[12], 25) << "the freed slot takes him";
    EXPECT_EQ(Player(2, 12).LastName.Str(), "Player1");
  }
}

TEST_F(TradeTest, MorePlayersThanPlacesAndTheTradingTeamItselfAreRefused) {
  EXPECT_FALSE(Trade({1}, kTeam, {}));
  EXPECT_EQ(LastText(), "You must select a new team!");
  store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord other;
  teams.Read(kOther, other);
  // Slot 100 stays free, so one player would fit but the two marked do not, and the trade is
  // refused as a whole.
  for (int slot = 13; slot <= 99; ++slot) other.Roster[slot] = 13;
  teams.Write(kOther, other);
  store::LoadLeagueTeams();
  EXPECT_FALSE(Trade({1, 3}, kOther, {true}));
  EXPECT_EQ(LastText(), "Othertown has space for only 1 players!");
}

TEST_F(TradeTest, PastTheLastNumberATradeReusesADeletedRecordOrIsRefused) {
  store::PlayerRecord kept;
  // Any team number makes a record count as in use. The file is filled with such records to one
  // past the last number a new player may get, so neither the end of the file nor a gap offers a
  // place.
  kept.Team = 7;
  const std::vector<std::uint8_t> one = store::EncodeRecord(kept);
  std::string bytes;
  bytes.reserve(one.size() * (kLastNewPlayerNumber + 1));
  for (int n = 1; n <= kLastNewPlayerNumber + 1; ++n) bytes.append(one.begin(), one.end());
  const std::string original = test::ReadRaw(folder_.Path() / store::kPlayerFile);
  // The league's own 24 records go back over the start of the filler; slot 1 must still be a real
  // player for the trade to be tried.
  bytes.replace(0, original.size(), original);
  test::WriteRaw(folder_.Path() / store::kPlayerFile, bytes);
  EXPECT_EQ(TradeRecordNumber(), 0);
  EXPECT_FALSE(Trade({1}, kOther, {true}));
  EXPECT_EQ(LastText(), "The league's player file has no free record for a traded player!");

  store::PlayerRecord deleted;
  // A default record is enough to count as deleted, and its number is reused once the file can
  // grow no further.
  store::WritePlayer(500, deleted);
  EXPECT_EQ(TradeRecordNumber(), 500);
}

TEST_F(TradeTest, ASecondMultiplePlayerReleaseKeepsTheFirstAbbreviation) {
  // ConfirmMultipleMove only asks and changes no player; RunMultipleMove acts without asking. That
  // is why the tests can call the second directly with slots of their own.
  ASSERT_TRUE(ConfirmMultipleMove(MultipleMove::Release, 0) == false);
  EXPECT_EQ(LastText(), "No Players Selected!");
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(ConfirmMultipleMove(MultipleMove::Release, 2));
  EXPECT_EQ(dialogs_.shown.back().text, "Release 2 Players To The Free Agent Pool?");
  Player(1, 4).BattingExtra[2].G = 3;
  Player(1, 3).OriginalTeamMarker = 0;  // drafted from the pool: no abbreviation yet
  // Player 3 has no replay games and is released in his own record, which also receives the
  // missing "TST". Player 4 has three, so record 4 stays with the team and the free agent is a
  // copy in record 25.
  RunMultipleMove(MultipleMove::Release, {3, 4});
  EXPECT_EQ(store::ReadPlayer(3).OriginalTeam.Str(), "TST");
  EXPECT_EQ(store::ReadPlayer(3).Team, store::kFreeAgentTeam);
  EXPECT_EQ(store::ReadPlayer(25).Team, store::kFreeAgentTeam) << "the free-agent copy of a player with replay games";
  EXPECT_EQ(store::ReadPlayer(4).Team, kTeam + 100);

  // Signed by team 6, he is released again from there.
  Load(2, kOther);
  store::PlayerRecord signedAgain = store::ReadPlayer(3);
  signedAgain.Team = kOther;
  store::WritePlayer(3, signedAgain);
  // The signing is made by hand on both sides of the link, player record and roster entry. The
  // team must then be loaded again so that slot 20 of side 2 holds him.
  store::Teams(kOther).Roster[20] = 3;
  store::WriteTeamRecord(kOther);
  Load(2, kOther);
  ASSERT_EQ(Player(2, 20).LastName.Str(), "Player3");
  // The move works on the side loaded last, now team 6. Released from "OTH", he must still show
  // "TST".
  RunMultipleMove(MultipleMove::Release, {20});
  EXPECT_EQ(store::ReadPlayer(3).OriginalTeam.Str(), "TST");
}

TEST_F(TradeTest, MultiplePlayerDeleteAndStatusMoves) {
  // Deleting asks twice, and No to the second question cancels it.
  dialogs_.yesNoAnswers = {true, false};
  EXPECT_FALSE(ConfirmMultipleMove(MultipleMove::Delete, 1));
  EXPECT_EQ(dialogs_.shown[1].text, "Please confirm. Delete 1 Player From The League Folder?");
  RunMultipleMove(MultipleMove::Delete, {5});
  EXPECT_EQ(store::ReadPlayer(5).Team, store::kNoTeam);
  EXPECT_EQ(store::ReadPlayer(5).BattingExtra[1].G, 0);
  EXPECT_EQ(store::Teams(kTeam).Roster[5], 0);
  Player(1, 6).Regular = 1;
  RunMultipleMove(MultipleMove::Deactivate, {6});
  EXPECT_EQ(Player(1, 6).Inactive, 1);
  EXPECT_EQ(Player(1, 6).Regular, 0);
  // Deactivating also marks the player as used in the current game, and activating takes the mark
  // off again, so the two flags move together.
  EXPECT_EQ(store::Sides().UsedInGame(1, 6), 1);
  RunMultipleMove(MultipleMove::Activate, {6});
  EXPECT_EQ(Player(1, 6).Inactive, 0);
  EXPECT_EQ(store::Sides().UsedInGame(1, 6), 0);
}

}  // namespace
}  // namespace zephra::teams
