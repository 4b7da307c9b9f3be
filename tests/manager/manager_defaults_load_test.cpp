/*
 * Checks what loading a team does to its manager settings, working through league files on disk. A
 * load fills in the defaults of a team that has not had them, writes them at once, and carries out
 * a pending reset request when the side is outside the game. The tests load a team, compare memory
 * with the files, and load again to see what is repeated. The cursor, the side's team and the
 * league folder are shared state and must be set before a load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/state.h"
#include "loading/team_load.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::manager {
namespace {

namespace fs = std::filesystem;

// The cursor and the side's team entry are set before the load and stay set afterwards, so a later
// SaveTeam can use the cursor's side.
void LoadIntoSide1(int team) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = 1;
  store::Sides().SideTeam[1] = team;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

class DemoTeamDefaultsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }
  const store::PlayerRecord& At(int slot) { return store::Sides().SidePlayers(1, slot); }
  static constexpr int kTeam = 1;
};

TEST_F(DemoTeamDefaultsTest, AFreshTeamGetsItsManagerDefaultsOnce) {
  // A team that already had its stamp would make the checks below meaningless, so the test stops
  // here in that case.
  ASSERT_EQ(store::Managers(kTeam).ManagerDefaultsStamp, 0) << "the shipped team has never been loaded";
  LoadIntoSide1(kTeam);
  const store::ManagerRecord& m = store::Managers(kTeam);
  EXPECT_EQ(m.PitcherRolesStamp, 55);
  // The stamp depends on the team's season, so the expected value is worked out from the loaded
  // team record.
  EXPECT_EQ(m.ManagerDefaultsStamp, store::Teams(kTeam).Season > 2024 ? 67 : 55);
  EXPECT_EQ(m.PlatoonsStamp, 133);
  EXPECT_EQ(m.Tendencies[7], 4);
  EXPECT_EQ(m.Tendencies[20], 3);
  EXPECT_EQ(m.EraClass, 3);

  // Every position has a first choice against either hand, the staff has a
  // rotation and a closer, and the bench a first pinch hitter.
  for (int position = 2; position <= 10; ++position) {
    for (int hand = 1; hand <= 2; ++hand) {
      int firsts = 0;
      // Rank 7 marks the first choice. Adding up the comparisons counts the men who hold it, so a
      // total of 1 rules out both an uncovered position and two men sharing it.
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) firsts += At(slot).DepthRank(position, hand) == 7;
      EXPECT_EQ(firsts, 1) << "position " << position << ", hand " << hand;
    }
  }
  int rotation = 0;
  int closers = 0;
  int pinchHitters = 0;
  int relievers = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Roles 10 and up are the rotation places, 14 for the first down to 10 for the fifth, hence
    // the five expected below.
    rotation += At(slot).BullpenSpot >= 10;
    closers += At(slot).CloserRank[2] == 5;
    pinchHitters += At(slot).PinchHitRank[2] == 15;
    relievers += At(slot).Pitching[1].G > 0 && At(slot).DontPitchUntil > 0;
  }
  EXPECT_EQ(rotation, 5);
  EXPECT_EQ(closers, 1);
  EXPECT_EQ(pinchHitters, 1);
  EXPECT_GT(relievers, 0) << "relievers have a first inning to relieve in";

  const fs::path managerFile = store::Folders().LeagueFolder / store::kManagerFile;
  // The record is read from the file before any SaveTeam, so only the load can have written it.
  const auto written = store::RecordFile(managerFile, store::kManagerRecordLength).Read<store::ManagerRecord>(kTeam);
  EXPECT_EQ(written.ManagerDefaultsStamp, m.ManagerDefaultsStamp) << "the defaults are written at once";
  EXPECT_EQ(written.Tendencies[7], 4);

  // The side is saved once before the snapshots, so that later differences come from the second
  // load. A record length of 1 with ReadWhole gives the files as plain bytes.
  loading::SaveTeam(store::Cursor().CurrentSide);
  const auto managers = store::RecordFile(managerFile, 1).ReadWhole();
  const auto writtenAt = fs::last_write_time(managerFile);
  const auto players = store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, 1).ReadWhole();
  LoadIntoSide1(kTeam);
  // The write time also catches a rewrite with identical bytes, which the comparison of the
  // contents below cannot see.
  EXPECT_EQ(fs::last_write_time(managerFile), writtenAt) << "a second load writes no manager record";
  EXPECT_TRUE(store::RecordFile(managerFile, 1).ReadWhole() == managers);
  // Player changes made by the second load could still be in memory only, so the side is saved
  // again before the player file is compared.
  loading::SaveTeam(store::Cursor().CurrentSide);
  EXPECT_TRUE(store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, 1).ReadWhole() == players)
      << "the second load changed no player";
}

// The usage targets (ten per cent over the real at-bats) and the first
// pinch hitter against right-handers are set only by the defaults.
void ExpectDefaultsOfSide1() {
  int pinchHitters = 0;
  int targets = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    pinchHitters += p.PinchHitRank[2] == 15;
    // Men with fewer than 100 at-bats are left out. The count of targets at the end makes sure
    // that enough players were really checked.
    if (p.SeasonBatting.AB < 100) continue;
    ++targets;
    // The product is rounded to the nearest whole number and not cut off: 104 x 1.1 = 114.4 gives
    // 114, and 106 x 1.1 = 116.6 gives 117.
    EXPECT_EQ(p.TargetAtBats, store::RoundHalfEven(p.SeasonBatting.AB * 1.1)) << "slot " << slot;
  }
  EXPECT_GT(targets, 8);
  EXPECT_EQ(pinchHitters, 1);
}

// The stamps of the defaults are written at once: the players' share of the
// defaults goes with them, so a team never saved keeps its defaults.
TEST_F(DemoTeamDefaultsTest, DefaultsWrittenAtOnceSurviveALoadThatIsNeverSaved) {
  LoadIntoSide1(kTeam);
  ExpectDefaultsOfSide1();
  ASSERT_EQ(store::Managers(kTeam).ManagerDefaultsStamp, store::Teams(kTeam).Season > 2024 ? 67 : 55);
  // The folders are kept as a copy because the state is reset next and the files have to be found
  // again. No SaveTeam comes before the reset, so what the second check finds must have come from
  // the disk.
  const store::LeagueFolders folders = store::Folders();
  test::ResetProgramState();
  store::Folders() = folders;
  // The league is opened from the beginning: era table, parks, league and teams come before the
  // load of a single team.
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  LoadIntoSide1(kTeam);
  ExpectDefaultsOfSide1();
}

// A rebuild of the saved lineups would wipe the game being set up: a reset
// request waits while the team loads into a game side and runs on a load
// outside the game.
TEST_F(DemoTeamDefaultsTest, AResetRequestWaitsForALoadOutsideTheGame) {
  constexpr int kHome = 41;
  const fs::path managerFile = store::Folders().LeagueFolder / store::kManagerFile;
  store::RecordFile managers(managerFile, store::kManagerRecordLength);
  auto request = managers.Read<store::ManagerRecord>(kHome);
  // The request is put into the manager file, so the load has to pick it up from there.
  request.ResetRequest = 1;
  managers.Write(kHome, request);
  test::LoadSideWithLineup(1, kTeam);
  // This is a copy, not a reference, because the comparison needs the lineup as it stood before
  // team 41 was loaded.
  const game::GameCounts before = game::Game().Counts;
  const auto sameLineup = [&](int side) {
    const game::GameCounts& now = game::Game().Counts;
    for (int i = 1; i <= game::kLineupSpots; ++i) {
      if (now.BattingOrder(side, i) != before.BattingOrder(side, i) || now.Fielders(side, i) != before.Fielders(side, i)) {
        return false;
      }
    }
    return true;
  };

  test::LoadSideWithLineup(2, kHome);
  EXPECT_EQ(store::Managers(kHome).ResetRequest, 1) << "pending on a game side";
  EXPECT_TRUE(sameLineup(1));

  store::Cursor().CurrentTeam = kHome;
  // The game uses sides 1 and 2. Side 3 lies outside it, so here the pending request may run.
  store::Cursor().CurrentSide = 3;
  store::Sides().SideTeam[3] = kHome;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  EXPECT_EQ(store::Managers(kHome).ResetRequest, 0);
  EXPECT_EQ(managers.Read<store::ManagerRecord>(kHome).ResetRequest, 0) << "written at once";
  EXPECT_TRUE(sameLineup(1)) << "the game's sides are left alone";
  int inLineupOne = 0;
  int inLineupTwo = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    inLineupOne += store::Sides().SidePlayers(3, slot).SavedLineupSpot[1] > 0;
    inLineupTwo += store::Sides().SidePlayers(3, slot).SavedLineupSpot[2] > 0;
  }
  // The counts show that the rebuild really ran and that more happened than the request being
  // cleared: lineup 1 has its men and lineup 2 is empty.
  EXPECT_GE(inLineupOne, 8);
  EXPECT_EQ(inLineupTwo, 0);
}

// The team's running sets "Pinch Run" once, after the defaults have run.
class PinchRunTendencyTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
  }
  static constexpr int kTeam = 5;
};

TEST_F(PinchRunTendencyTest, ThePinchRunItemFollowsTheTeamsRunning) {
  struct Case {
    int season;
    bool specialist;
    int item9;
  };
  // The defaults alone give a 1929 team a 1 for item 9, as the profile tests show, so the 3
  // expected here must come from the step that looks at the team's running.
  for (const Case c : {Case{1929, false, 3}, Case{1985, true, 4}}) {
    SCOPED_TRACE(testing::Message() << c.season << (c.specialist ? " with a specialist" : ""));
    // Each case writes the team again, so the second does not start from records the first load
    // has changed.
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
    store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
    store::TeamRecord team = teams.Read<store::TeamRecord>(kTeam);
    team.Season = static_cast<std::int16_t>(c.season);
    teams.Write(kTeam, team);
    // 150 stolen bases and 60 times caught over ten players.
    store::RecordFile players(folder_.Path() / store::kPlayerFile, store::kPlayerRecordLength);
    for (int number = 1; number <= 10; ++number) {
      store::PlayerRecord p = players.Read<store::PlayerRecord>(number);
      p.BattingExtra[1].SB = 15;
      p.BattingExtra[1].CS = 6;
      players.Write(number, p);
    }
    if (c.specialist) {
      // Player 11 is not one of the ten above. He has 12 stolen bases with only 5 at-bats, a man
      // used for running and hardly for batting, and lifts the team to 162 steals.
      store::PlayerRecord p = players.Read<store::PlayerRecord>(11);
      p.BattingExtra[1].SB = 12;
      p.SeasonBatting.AB = 5;
      players.Write(11, p);
    }
    LoadIntoSide1(kTeam);
    EXPECT_EQ(store::Managers(kTeam).Tendencies[9], c.item9);
    // The defaults write items 7 and 9, the running step item 9. If the defaults came second, they
    // would put item 9 back to their own value.
    EXPECT_EQ(store::Managers(kTeam).Tendencies[7], c.season < 1930 ? 3 : 4) << "the defaults ran first";
  }
}

}  // namespace
}  // namespace zephra::manager
