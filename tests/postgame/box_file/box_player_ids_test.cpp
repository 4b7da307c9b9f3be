#include "postgame/box_file/box_player_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_score_record.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/stored_team_load.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

constexpr int kTeam = 7;
constexpr int kOther = 4;

class BoxPlayerIdsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    store::Cursor().CurrentSide = 2;
    store::Sides().SideTeam[2] = kTeam;
    store::Sides().PlayerIdsChanged = true;
  }

  // A box of visitors `visitors` at home `home`; on each side slots 3, 5
  // and 8 appeared, listed as 50 + entry.
  static BoxScoreRecord Box(int visitors, int home) {
    BoxScoreRecord box;
    box.Header.SideTeam[1] = static_cast<std::uint8_t>(visitors);
    box.Header.SideTeam[2] = static_cast<std::uint8_t>(home);
    for (int side = 1; side <= 2; ++side) {
      for (const int slot : {3, 5, 8}) box.Game.UsedInGame(slot, side) = 1;
      for (int e = 1; e <= 3; ++e) box.Game.PlayerNumbers[BoxEntry(side, e)] = static_cast<std::int16_t>(50 + BoxEntry(side, e));
    }
    return box;
  }

  void Save(const std::string& name, const BoxScoreRecord& box) const {
    store::RecordFile(folder_ / name, kBoxRecordLength).Write(1, box);
  }

  BoxScoreRecord Read(const std::string& name) const {
    return store::RecordFile(folder_ / name, kBoxRecordLength).Read<BoxScoreRecord>(1);
  }
};

// Slots 3 and 8 get new ids, slot 5 none: in a box with the team at home
// the home list takes the new ids and slot 5's entry keeps its number; the
// visitors' list and a box of two other teams are left as they were.
TEST_F(BoxPlayerIdsTest, TheLoadedTeamsSideTakesTheNewIdsAndEveryOtherEntryKeepsItsNumber) {
  store::Sides().NewPlayerIds[3] = 12;
  store::Sides().NewPlayerIds[8] = 14;
  store::Sides().SidePlayers(2, 3).PlayerId = 99;
  store::Sides().SidePlayers(2, 3).LastName = "Varrow";
  Save("BOX1.BOX", Box(kOther, kTeam));
  Save("BOX2.BOX", Box(kOther, kOther + 1));
  const std::string untouched = test::ReadRaw(folder_ / "BOX2.BOX");

  CorrectPlayerIdInBoxFiles();

  const BoxScoreRecord home = Read("BOX1.BOX");
  EXPECT_EQ(home.Game.PlayerNumbers[BoxEntry(2, 1)], 12);
  EXPECT_EQ(home.Game.PlayerNumbers[BoxEntry(2, 2)], 50 + BoxEntry(2, 2)) << "slot 5 has no new id";
  EXPECT_EQ(home.Game.PlayerNumbers[BoxEntry(2, 3)], 14);
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(home.Game.PlayerNumbers[BoxEntry(1, e)], 50 + e) << "visitors' entry " << e;
  EXPECT_EQ(test::ReadRaw(folder_ / "BOX2.BOX"), untouched);
  EXPECT_FALSE(store::Sides().PlayerIdsChanged);
  EXPECT_EQ(store::Sides().SidePlayers(2, 3).PlayerId, 12);
  const store::PlayerRecord stored = store::ReadPlayer(12);
  EXPECT_EQ(stored.PlayerId, 12);
  EXPECT_EQ(stored.LastName.Str(), "Varrow");
}

// A team playing itself (both sides) has both lists rewritten; a side
// lists at most 25 players, so the 26th appearing slot changes nothing.
TEST_F(BoxPlayerIdsTest, BothSidesOfTheTeamAreRewrittenAndOnlyTheFirstTwentyFiveAppearancesCount) {
  BoxScoreRecord box = Box(kTeam, kTeam);
  for (int slot = 10; slot <= 40; ++slot) box.Game.UsedInGame(slot, 1) = 1;
  box.Game.PlayerNumbers[BoxEntry(2, 1)] = 0;
  Save("BOX3.box", box);
  store::Sides().NewPlayerIds[3] = 30;
  store::Sides().NewPlayerIds[33] = 31;  // the 26th appearing slot of side 1

  CorrectPlayerIdInBoxFiles();

  const BoxScoreRecord after = Read("BOX3.box");
  EXPECT_EQ(after.Game.PlayerNumbers[BoxEntry(1, 1)], 30);
  EXPECT_EQ(after.Game.PlayerNumbers[BoxEntry(2, 1)], 30);
  for (int e = 1; e <= kBoxEntriesPerSide; ++e) EXPECT_NE(after.Game.PlayerNumbers[BoxEntry(1, e)], 31) << e;
}

// The load of a team of before 1980 whose player is stored under another
// id: his record and the team's box get the roster's number back.
class BoxPlayerIdsLoadTest : public test::DataTreeTest {};

TEST_F(BoxPlayerIdsLoadTest, ALoadedPlayerStoredUnderAnotherIdGetsHisNumberInTheFileAndTheBoxes) {
  test::OpenShippedDemoLeague(drive_);
  const std::filesystem::path league = store::Folders().LeagueFolder;
  int team = 0;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1 && team == 0) team = t;
  }
  ASSERT_NE(team, 0);
  store::Teams(team).Season = 1975;
  store::WriteTeamRecord(team);
  const int slot = 2;
  const int number = store::Teams(team).Roster[slot];
  ASSERT_GT(number, 0);
  test::EditStoredPlayer(league, number, [&](store::PlayerRecord& p) { p.PlayerId = static_cast<std::int16_t>(number + 1); });
  BoxScoreRecord box;
  box.Header.SideTeam[1] = static_cast<std::uint8_t>(team == 1 ? 2 : 1);
  box.Header.SideTeam[2] = static_cast<std::uint8_t>(team);
  box.Game.UsedInGame(slot, 2) = 1;
  box.Game.PlayerNumbers[BoxEntry(2, 1)] = 4321;
  box.Game.PlayerNumbers[BoxEntry(1, 1)] = 4321;
  store::RecordFile(league / "BOX900.BOX", kBoxRecordLength).Write(1, box);

  test::LoadAndSaveTeam(team, 2);

  EXPECT_EQ(test::StoredPlayer(league, number).PlayerId, number);
  const BoxScoreRecord after = store::RecordFile(league / "BOX900.BOX", kBoxRecordLength).Read<BoxScoreRecord>(1);
  EXPECT_EQ(after.Game.PlayerNumbers[BoxEntry(2, 1)], number);
  EXPECT_EQ(after.Game.PlayerNumbers[BoxEntry(1, 1)], 4321) << "the other team's list";
}

}  // namespace
}  // namespace zephra::postgame
