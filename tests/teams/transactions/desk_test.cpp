/*
 * Runs the roster commands that work on one player or one team: create, release, delete, activate,
 * set targets, and the checks before an import or trade. The cases change team 5 through the
 * in-memory side 1, queue yes/no answers where a command must go ahead, then compare the side, the
 * team's roster and the records read back from the player file. The two test teams use records 1
 * to 24, so a record added by a command is number 25.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/league/league_players.h"
#include "support/files/raw_file.h"
#include "teams/player_moves/player_moves.h"
#include "teams/transactions/desk.h"
#include "teams/transactions/record_numbers.h"
#include "transactions_fixture.h"

namespace zephra::teams {
namespace {

using DeskTest = TransactionsTest;

TEST_F(DeskTest, NewRecordNumbersRoundTheFileLengthUpFromEachMovesPoint) {
  struct Case {
    std::uintmax_t bytes;
    int create, import, trade;
  };
  // The three numbers differ only in how far past a record boundary the file must reach before
  // they step up. At 12000 bytes all give 11; 180 more bytes move only the trade number to 12, 300
  // more also the import number, and 660 more the create number as well.
  const Case cases[] = {{12000, 11, 11, 11}, {12180, 11, 11, 12}, {12300, 11, 12, 12}, {12660, 12, 12, 12}};
  const std::filesystem::path file = folder_.Path() / store::kPlayerFile;
  for (const Case& c : cases) {
    std::filesystem::resize_file(file, c.bytes);
    EXPECT_EQ(NextPlayerNumber(), c.create) << c.bytes;
    EXPECT_EQ(NumberAfterPlayerFile(kImportRounding), c.import) << c.bytes;
    EXPECT_EQ(TradeRecordNumber(), c.trade) << c.bytes;
  }
}

TEST_F(DeskTest, ReleaseSplitsAPlayerWithReplayGamesAndFreesTheSlotOfOneWithout) {
  // Index 2 of the statistics is the replay season and index 1 the real one. These four games are
  // what makes the release split the player: record 3 stays behind as a former player, team number
  // plus 100, and a copy becomes the free agent.
  Player(1, 3).BattingExtra[2].G = 4;
  Daily(kTeam, 6, 2, 3, 1) = 3;
  dialogs_.yesNoAnswers = {true, true};
  ASSERT_TRUE(ReleaseDeskPlayer(3));
  EXPECT_EQ(dialogs_.shown[0].text, "Release Test Player3?");
  EXPECT_EQ(Player(1, 3).Team, kTeam + 100) << "his replay statistics stay with the team";
  EXPECT_EQ(Player(1, 3).PlayerId, 3);
  EXPECT_EQ(store::Teams(kTeam).Roster[3], 3);
  EXPECT_EQ(Daily(kTeam, 6, 2, 3, 1), 0);
  const store::PlayerRecord agent = store::ReadPlayer(25);
  EXPECT_EQ(agent.Team, store::kFreeAgentTeam);
  EXPECT_EQ(agent.PlayerId, 25);
  EXPECT_EQ(agent.OriginalTeam.Str(), "TST");

  ASSERT_TRUE(ReleaseDeskPlayer(4));
  // Without replay games nothing has to stay with the team, so record 4 itself turns into the free
  // agent and the roster entry is emptied. The count stays at the 25 reached by the first release.
  EXPECT_EQ(store::Teams(kTeam).Roster[4], 0);
  const store::PlayerRecord inPlace = store::ReadPlayer(4);
  EXPECT_EQ(inPlace.Team, store::kFreeAgentTeam);
  EXPECT_EQ(store::CountLeaguePlayers(), 25) << "no second copy";
}

TEST_F(DeskTest, DeleteRefusesAPlayerWithReplayGamesAndOtherwiseTakesHimOffEverywhere) {
  // A single pitching game is enough to refuse, so batting and pitching lines both count as replay
  // games. No answer is queued because the refusal needs none.
  Player(1, 2).Pitching[2].G = 1;
  EXPECT_FALSE(DeleteDeskPlayer(2));
  EXPECT_EQ(LastText(), "Player2 has already played games and may not be deleted!");
  EXPECT_EQ(dialogs_.shown.back().title, "Player2 may not be deleted!");
  EXPECT_EQ(store::Teams(kTeam).Roster[2], 2);

  // Two cells far apart in month, day, entry and game show that the whole calendar is searched for
  // slot 6, not just one date or the first game of a day.
  Daily(kTeam, 4, 10, 1, 1) = 6;
  Daily(kTeam, 11, 30, 9, 2) = 6;
  Player(1, 6).BullpenSpot = 2;
  Player(1, 6).Field1001[5] = 1;
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(DeleteDeskPlayer(6));
  EXPECT_EQ(store::Teams(kTeam).Roster[6], 0);
  EXPECT_EQ(Daily(kTeam, 4, 10, 1, 1), 0);
  EXPECT_EQ(Daily(kTeam, 11, 30, 9, 2), 0);
  const store::PlayerRecord stored = store::ReadPlayer(6);
  EXPECT_EQ(stored.Team, store::kNoTeam);
  EXPECT_EQ(stored.BullpenSpot, 0);
  EXPECT_EQ(stored.Field1001[5], 0);

  EXPECT_FALSE(DeleteDeskPlayer(0));
  EXPECT_EQ(LastText(), "You Must Select A Player!");
}

// Both questions that take a player off the team warn with the error icon, the text as title.
TEST_F(DeskTest, DeleteAndReleaseAskWithTheErrorIcon) {
  // No answers are queued, and the recording dialogs then count as answered No. Each command must
  // show exactly one box and report false.
  const std::function<bool()> commands[] = {[] { return DeleteDeskPlayer(5); }, [] { return ReleaseDeskPlayer(6); }};
  for (const auto& command : commands) {
    dialogs_.shown.clear();
    EXPECT_FALSE(command()) << "answered No";
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical) << dialogs_.shown[0].text;
    EXPECT_EQ(dialogs_.shown[0].title, dialogs_.shown[0].text);
  }
}

TEST_F(DeskTest, TypedTargetsAreStoredOnlyWithinTheirRange) {
  struct Case {
    DeskTarget target;
    const char* typed;
    bool stored;
    const char* shown;
  };
  // Every case works on slot 1, so a stored value carries over to the next case with the same
  // target: Games is refused at 300 first and stored later. A fraction is accepted, 40.5 reading
  // back as 40.
  const Case cases[] = {
      {DeskTarget::Games, "300", false, ""},   {DeskTarget::Starts, "300", false, ""},
      {DeskTarget::AtBats, "999", true, "999"}, {DeskTarget::Innings, "1000", false, ""},
      {DeskTarget::Games, "40.5", true, "40"},  {DeskTarget::Starts, "", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetDeskTarget(1, c.target, c.typed), c.stored) << c.typed;
    EXPECT_EQ(DeskTargetText(1, c.target), c.shown) << c.typed;
  }
}

TEST_F(DeskTest, UncheckingActiveClearsAlwaysActiveAndCheckingLeavesItCleared) {
  Player(1, 1).Regular = 1;
  SetDeskActive(1, false);
  EXPECT_EQ(Player(1, 1).Inactive, 1);
  EXPECT_EQ(Player(1, 1).Regular, 0);
  SetDeskActive(1, true);
  EXPECT_EQ(Player(1, 1).Inactive, 0);
  EXPECT_EQ(Player(1, 1).Regular, 0);
}

TEST_F(DeskTest, ACreatedPlayerKeepsNothingOfTheSlotsFormerPlayer) {
  // Slot 3 holds a former player without replay games: it counts as free.
  Player(1, 3).Team = kTeam + 100;
  // Leftovers are planted in the player record and in two records kept beside it, since each must
  // be cleared separately when the slot is reused.
  Player(1, 3).TargetAtBats = 500;
  Player(1, 3).SavedLineupSpot[1] = 4;
  store::Sides().SidePlayers2(1, 3).Nickname = "Old";
  store::Sides().SidePlayoffStats(1, 3).PlayoffBattingExtra.G = 3;
  const int slot = CreateDeskPlayer();
  ASSERT_EQ(slot, 3);
  const store::PlayerRecord& p = Player(1, 3);
  EXPECT_EQ(p.LastName.Str(), "NoName");
  EXPECT_EQ(p.Team, kTeam);
  EXPECT_EQ(p.PlayerId, 25);
  EXPECT_EQ(p.Durability, 5);
  EXPECT_EQ(p.DisplayWithBatters, 1);
  EXPECT_EQ(p.TargetAtBats, 0);
  EXPECT_EQ(p.SavedLineupSpot[1], 0);
  EXPECT_EQ(p.FirstName.Str(), "NoName");
  EXPECT_EQ(store::Sides().SidePlayers2(1, 3).Nickname.Str(), "");
  EXPECT_EQ(store::Sides().SidePlayoffStats(1, 3).PlayoffBattingExtra.G, 0);
  EXPECT_EQ(store::Teams(kTeam).Roster[3], 25);
  EXPECT_EQ(store::ReadPlayer(25).LastName.Str(), "NoName");
}

TEST_F(DeskTest, AFullTeamTakesNoNewPlayer) {
  // The fixture fills slots 1 to 12, so this takes the rest. Player record and roster entry are
  // set together to keep the two in agreement; a result of 0 means no slot was found.
  for (int slot = 13; slot <= store::kRosterSlots; ++slot) {
    Player(1, slot).Team = kTeam;
    Player(1, slot).PlayerId = static_cast<std::int16_t>(200 + slot);
    store::Teams(kTeam).Roster[slot] = static_cast<std::int16_t>(200 + slot);
  }
  EXPECT_EQ(CreateDeskPlayer(), 0);
  EXPECT_EQ(LastText(), "This Team Is Full!");
  EXPECT_EQ(dialogs_.shown.back().title, "Warning!");
}

TEST_F(DeskTest, TheRosterListsTheTeamsOwnPlayersByName) {
  // Slot 2 becomes a former player and drops out, leaving 11 rows. Slot 4 is an inactive pitcher
  // who stays listed but lowers both active counts, 11 to 10 and 5 to 4.
  Player(1, 2).Team = kTeam + 100;
  Player(1, 4).Inactive = 1;
  const std::vector<DeskRow> rows = DeskRosterRows();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].Slot, 10) << "last and first names joined: \"Player10Test\" before \"Player1Test\"";
  EXPECT_EQ(rows[0].Text, "A Player10, Test         P 120  309   30  166");
  // Digits sort before letters, so Player10, Player11 and Player12 come ahead of "Player1Test",
  // which puts slot 1 in the fourth row.
  EXPECT_EQ(rows[3].Slot, 1);
  EXPECT_EQ(rows[3].Text, "A Player1, Test         DH 120  300    0    0");
  EXPECT_EQ(DeskRosterLabel(), "  Testville   Players: 11 (10 Active)    Pitchers: 5 (4 Active)  ");
}

TEST_F(DeskTest, ImportAndTradeAreRefusedAfterAPlayoffGame) {
  // One playoff game by one player blocks the whole team: the import check is given no player and
  // still refuses.
  store::Sides().SidePlayoffStats(1, 7).PlayoffPitching.G = 1;
  EXPECT_FALSE(PrepareDeskTrade(7));
  EXPECT_EQ(LastText(), "Testville has already played a playoff game!");
  EXPECT_FALSE(PrepareDeskImport());
  EXPECT_EQ(dialogs_.shown.back().title, "Invalid Choice!");
}

}  // namespace
}  // namespace zephra::teams
