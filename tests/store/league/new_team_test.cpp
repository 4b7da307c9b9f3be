/*
 * Checks that adding a team to an open slot gives it its defaults in memory and on disk and keeps
 * nothing of the slot's former team. Input travels through shared state: a test sets the slot and
 * name in TeamEdit(), and AddTeamToSlot() reads them and then points the cursor and the side at
 * the new team. A slot that is taken, or is no team number, only brings up a message, which the
 * recording dialogs collect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/setup/edition.h"
#include "store/league/teams/new_team.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class NewTeamTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }
  static TeamRecord StoredTeam(int t) {
    return RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength).Read<TeamRecord>(t);
  }

  // GoogleTest builds a new fixture for each test, so the list of shown messages does not carry
  // over between tests.
  test::RecordingDialogs dialogs_;
};

TEST_F(NewTeamTest, ANewTeamGetsItsNumbersAbbreviationAndItsLeaguesColours) {
  struct Case {
    int slot;
    const char* abbreviation;
    std::int32_t background;
  };
  // The abbreviation is the slot number plus N, cut to three letters, so 220N ends as 220. Slots
  // 40 and 41, and 220 and 221, sit on either side of the border between the leagues, where the
  // background colour changes.
  const Case cases[] = {
      {5, "5N", 0xFF0000},     // blue: league 1
      {55, "55N", 0x0000FF},   // red: league 2
      {40, "40N", 0xFF0000},   {41, "41N", 0x0000FF},
      {220, "220", 0xFF0000},  // three letters kept
      {221, "221", 0x0000FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    TeamEdit().NewTeamSlot = c.slot;
    TeamEdit().NewTeamName = std::to_string(c.slot) + "Team";
    // Set beforehand so that the check after the call proves AddTeamToSlot lifted the block.
    Screen().RefreshBlocked = true;
    AddTeamToSlot();
    for (const TeamRecord& team : {Teams(c.slot), StoredTeam(c.slot)}) {
      EXPECT_EQ(team.InLeague, 1);
      EXPECT_EQ(team.City.Str(), std::to_string(c.slot) + "Team");
      EXPECT_EQ(team.Nickname.Str(), std::to_string(c.slot) + "Team");
      EXPECT_EQ(team.Abbreviation.Str(), c.abbreviation);
      EXPECT_EQ(team.HomeForeColor, 0xFFFFFF);
      EXPECT_EQ(team.RoadForeColor, 0xFFFFFF);
      EXPECT_EQ(team.HomeBackColor, c.background);
      EXPECT_EQ(team.RoadBackColor, c.background);
      // Team 1 is not in the league in this test, so there is no season to take over and the
      // edition's year is used.
      EXPECT_EQ(team.Season, EditionYear);
    }
    EXPECT_EQ(Cursor().CurrentTeam, c.slot);
    EXPECT_EQ(Cursor().CurrentSide, 1);
    EXPECT_EQ(Sides().SideTeam[1], c.slot);
    EXPECT_FALSE(TeamEdit().AddingTeam);
    EXPECT_FALSE(Screen().RefreshBlocked);
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(NewTeamTest, ClearsTheOldTeamsLeftoversAndSetsTheManagerDefaults) {
  TeamRecord& old = Teams(12);
  // The city is filled in but the in-league flag is not, so the slot still counts as open.
  old.City.Set("Gone");
  old.ManagerName.Set("Old Skip");
  old.RealWins = 90;
  old.RealLosses = 72;
  TeamLineups(12).VsPitcherIds[1] = 345;
  // An entry far from the start is set too, so clearing only the first few would be noticed.
  TeamLineups(12).VsPitcherIds[1000] = 7;
  TeamLineups(12).VsPitcherLineup[1] = 6;
  Managers(12).ThirdColor = 0x00FF00;
  Managers(12).DHRule = 2;
  TeamEdit().NewTeamSlot = 12;
  TeamEdit().NewTeamName = "PortlandNewTeam";

  AddTeamToSlot();

  EXPECT_EQ(Teams(12).ManagerName.Str(), "");
  EXPECT_EQ(Teams(12).RealWins, 0);
  EXPECT_EQ(Teams(12).RealLosses, 0);
  EXPECT_EQ(Teams(12).City.Str(), "PortlandNewTeam");
  const TeamLineupRecord stored = RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength)
                                      .Read<TeamLineupRecord>(12 + kLineupRecordOffset);
  const ManagerRecord manager =
      RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength).Read<ManagerRecord>(12);
  EXPECT_EQ(stored.VsPitcherIds[1], 0);
  EXPECT_EQ(stored.VsPitcherIds[1000], 0);
  EXPECT_EQ(stored.VsPitcherLineup[1], 0);
  EXPECT_EQ(manager.ThirdColor, 0);
  EXPECT_EQ(manager.DHRule, 0);
  // The stamp is written even though the rule itself is back at 0.
  EXPECT_EQ(manager.DHRuleStamp, 99);
}

TEST_F(NewTeamTest, TakesTheSeasonOfTeamOneWhenItIsPlausible) {
  struct Case {
    std::uint8_t teamOneInLeague;
    int teamOneSeason;
    int expected;
  };
  // Seasons from 1881 to 2049 are taken over from team 1; 1880 and 2050 are the first values
  // outside. The last case has a good season, but team 1 is out of the league, so it is ignored.
  const Case cases[] = {
      {1, 1962, 1962}, {1, 1881, 1881}, {1, 2049, 2049}, {1, 1880, EditionYear},
      {1, 2050, EditionYear}, {0, 1962, EditionYear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teamOneSeason);
    Teams(1).InLeague = c.teamOneInLeague;
    Teams(1).City.Set("Boston");
    Teams(1).Season = static_cast<std::int16_t>(c.teamOneSeason);
    // The previous pass put a team in this slot, and a taken slot would be refused, so it is
    // emptied first.
    Teams(30) = TeamRecord{};
    TeamEdit().NewTeamSlot = 30;
    AddTeamToSlot();
    EXPECT_EQ(Teams(30).Season, c.expected);
  }
}

TEST_F(NewTeamTest, WithoutAnOpenSlotItSaysSoAndChangesNothing) {
  Teams(8).City.Set("Boston");
  Teams(8).InLeague = 1;
  // Slot 8 is taken, 0 and 241 lie outside the numbering, and 81 and 150 fall in the gap between
  // 80 and 201.
  for (int slot : {0, 8, 81, 150, 241}) {
    SCOPED_TRACE(slot);
    dialogs_.shown.clear();
    TeamEdit().NewTeamSlot = slot;
    TeamEdit().NewTeamName = "X";
    AddTeamToSlot();
    // Stops the test here if no message came, since the next line reads the first entry.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You must select an open team slot!");
    EXPECT_EQ(Cursor().CurrentTeam, 0);
  }
  EXPECT_EQ(Teams(8).City.Str(), "Boston");
  // The refusal comes before any write, so not even an empty team file appears.
  EXPECT_FALSE(std::filesystem::exists(Folders().LeagueFolder / kTeamFile));
}

}  // namespace
}  // namespace zephra::store
