/*
 * Imports players from a second league folder into the open league. ReadImportSource loads the
 * folder into memory, the row functions filter that copy into a batter and a pitcher list, and
 * ImportPlayers asks, checks the room and writes the chosen players to the open league. The target
 * team and its room travel through the shared Transactions() state, so they must be set before
 * ImportPlayers is called. The tests compare file bytes where nothing may be written and read
 * records back where something must be.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/players/player_record2.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"
#include "teams/transactions/player_import.h"
#include "transactions_fixture.h"

namespace zephra::teams {
namespace {

// A season folder of two teams (21 and 22, players 1..6 and 7..12) to import
// from; the open league is the fixture's.
class PlayerImportTest : public TransactionsTest {
 protected:
  // The base set-up runs first because it opens the league in folder_ and resets Transactions(),
  // which would wipe the values set at the end here. The season folder is never opened as the
  // league; it is reached only by its path.
  void SetUp() override {
    TransactionsTest::SetUp();
    test::WriteTestTeam(season_.Path(), 21, 1, 6);
    test::WriteTestTeam(season_.Path(), 22, 7, 6);
    store::RecordFile players(season_.Path() / store::kPlayerFile, store::kPlayerRecordLength);
    store::PlayerRecord fresh;
    players.Read(3, fresh);
    fresh.TeamMigrated = 0;  // a fresh season record: his team comes from his original team
    fresh.Team = 0;
    fresh.OldTeamNumber = 21;
    // Replay games from the old league, planted so that the import test can see them dropped.
    fresh.BattingExtra[2].G = 9;
    players.Write(3, fresh);
    store::PlayerRecord twoWay;  // a pitcher who played more games in the outfield
    players.Read(4, twoWay);
    twoWay.Fielding(8, 1).G = 90;
    players.Write(4, twoWay);
    Transactions().SourceLeagueFolder = folder_.Path();
    Transactions().SavedTeam = kTeam;
  }
  // ImportPlayers has no argument for the target, so each test that imports calls this first. For
  // team 5 the room is 88: 100 roster slots less the 12 in use.
  static void Target(int team, int room) {
    Transactions().ImportTargetTeam = team;
    Transactions().ImportRoomCount = room;
  }
  test::TempFolder season_;
};

TEST_F(PlayerImportTest, TheBrowsedFolderIsOnlyRead) {
  const std::string before = test::ReadRaw(season_.Path() / store::kPlayerFile);
  const ImportSource source = ReadImportSource(season_.Path());
  EXPECT_EQ(test::ReadRaw(season_.Path() / store::kPlayerFile), before);
  // Players counts from zero, so index 2 is record 3, the one written with team 0. The unchanged
  // bytes above show that his team 21 was filled in only in the copy.
  EXPECT_EQ(source.Players[2].Team, 21) << "the fix-up holds in memory";
  ImportFilter team21;
  team21.Team = 21;
  EXPECT_EQ(ImportBatterRows(source, team21).size() + ImportPitcherRows(source, team21).size(), 7u)
      << "6 players, the two-way player in both lists";
}

TEST_F(PlayerImportTest, FiltersKeepThePlayersThatPassEveryOne) {
  const ImportSource source = ReadImportSource(season_.Path());
  struct Case {
    ImportFilter filter;
    std::size_t batters, pitchers;
  };
  ImportFilter all{ImportShow::AllPlayers, 0, "", 0, 0, 0};
  ImportFilter agents{ImportShow::FreeAgents, 0, "", 0, 0, 0};
  ImportFilter outfield{ImportShow::AllPlayers, 0, "", 0, 0, 8};
  // Spaces around the abbreviation and its case do not matter: " tst " finds both season teams,
  // which are stored as "TST".
  ImportFilter abbreviation{ImportShow::AllPlayers, 0, " tst ", 0, 0, 0};
  ImportFilter later{ImportShow::AllPlayers, 0, "", 1986, 0, 0};
  ImportFilter exact{ImportShow::AllPlayers, 0, "", 1985, 1985, 0};
  // The folder has 12 players but all of them make 7 and 6 rows, because player 4 appears in both
  // lists. Position 8 leaves only him, once in each. The two numbers after the abbreviation are
  // years: from 1986 nobody passes, from 1985 to 1985 everyone does.
  const Case cases[] = {{all, 7, 6}, {agents, 0, 0}, {outfield, 1, 1}, {abbreviation, 7, 6}, {later, 0, 0}, {exact, 7, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(ImportBatterRows(source, c.filter).size(), c.batters);
    EXPECT_EQ(ImportPitcherRows(source, c.filter).size(), c.pitchers);
  }
  const std::vector<ImportRow> pitchers = ImportPitcherRows(source, all);
  EXPECT_EQ(pitchers[0].Text, "P  Player10, Test        30 166.2  0  0  0  3.78");
}

TEST_F(PlayerImportTest, ImportedPlayersJoinTheRosterWithAFreshReplaySeason) {
  Target(kTeam, 88);
  const ImportSource source = ReadImportSource(season_.Path());
  dialogs_.yesNoAnswers = {true};
  // The first list holds pitchers and the second batters, both by record number counted from one.
  // Pitcher 4 becomes record 25 in slot 13, batter 3 becomes record 26 in slot 14, and the second
  // 4 is skipped, so the file grows from 24 to 26.
  ASSERT_EQ(ImportPlayers(source, {4}, {3, 4}), 2) << "the two-way player chosen in both lists comes once";
  EXPECT_EQ(dialogs_.shown[0].text, "Import 2 Players?");
  EXPECT_EQ(LastText(), "2 Players Imported!");
  EXPECT_EQ(store::CountLeaguePlayers(), 26);
  Load(1, kTeam);
  EXPECT_EQ(store::Teams(kTeam).Roster[13], 25) << "pitchers first";
  EXPECT_EQ(store::Teams(kTeam).Roster[14], 26);
  const store::PlayerRecord& p = Player(1, 14);
  EXPECT_EQ(p.LastName.Str(), "Player3");
  EXPECT_EQ(p.Team, kTeam);
  EXPECT_EQ(p.PlayerId, 26);
  EXPECT_EQ(p.BattingExtra[2].G, 0) << "no replay games from his old league";
  EXPECT_EQ(p.BattingExtra[1].G, 120) << "his real season comes along";
  EXPECT_EQ(store::Sides().SidePlayers2(1, 14).Nickname.Str(), "");
}

// The question before an import warns with the error icon under its own title.
TEST_F(PlayerImportTest, TheImportQuestionShowsTheErrorIcon) {
  Target(store::kFreeAgentTeam, kFreeAgentRoom);
  const ImportSource source = ReadImportSource(season_.Path());
  // No answer is queued, which counts as No, and the result is 0 players. The text uses the
  // singular for one player.
  EXPECT_EQ(ImportPlayers(source, {}, {1}), 0) << "answered No";
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Import 1 Player?");
  EXPECT_EQ(dialogs_.shown[0].title, "Import Players?");
  EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
}

TEST_F(PlayerImportTest, MorePlayersThanEmptyEntriesAreRefusedBeforeAnythingIsWritten) {
  store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord team;
  teams.Read(kTeam, team);
  // Slots 13 to 99 are filled, leaving only slot 100. The change goes to the file first, and
  // LoadLeagueTeams then brings it into memory.
  for (int slot = 13; slot <= 99; ++slot) team.Roster[slot] = 1;
  teams.Write(kTeam, team);
  store::LoadLeagueTeams();
  Target(kTeam, 1);
  const std::string before = test::ReadRaw(folder_.Path() / store::kPlayerFile);
  const ImportSource source = ReadImportSource(season_.Path());
  dialogs_.yesNoAnswers = {true};
  EXPECT_EQ(ImportPlayers(source, {}, {1, 3}), 0);
  EXPECT_EQ(LastText(), "Testville has space for only 1 players!");
  EXPECT_EQ(test::ReadRaw(folder_.Path() / store::kPlayerFile), before);
}

TEST_F(PlayerImportTest, FreeAgentsAreOnlyAppendedToThePlayerFile) {
  Target(store::kFreeAgentTeam, kFreeAgentRoom);
  const ImportSource source = ReadImportSource(season_.Path());
  dialogs_.yesNoAnswers = {true};
  ASSERT_EQ(ImportPlayers(source, {}, {1}), 1);
  EXPECT_EQ(LastText(), "1 Player Imported!");
  // A free agent belongs to no roster, so the new record 25 is the whole result. Both the current
  // and the old team number are set to the free-agent team.
  const store::PlayerRecord agent = store::ReadPlayer(25);
  EXPECT_EQ(agent.Team, store::kFreeAgentTeam);
  EXPECT_EQ(agent.OldTeamNumber, store::kFreeAgentTeam);
  EXPECT_EQ(ImportCaption(), "Import Free Agents");
  EXPECT_EQ(ImportSpotsText(3), "Roster spots available: Unlimited  Selected: 3");
}

}  // namespace
}  // namespace zephra::teams
