#include "manager/bench_availability.h"

#include <gtest/gtest.h>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "manager/state.h"
#include "support/fixtures/manager_roster_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

// Side 1 has a lineup of nine in slots 1..9, all entered in the game; the
// bench is made by each test from slot 10 on. Side 2's pitcher throws right.
class BenchAvailabilityTest : public test::ManagerRosterTest {
 protected:
  void SetUp() override {
    ManagerRosterTest::SetUp();
    game::GameState& game = game::Game();
    game::GameCounts& counts = game.Counts;
    Pitcher(1, 32, 32, 0, 600, 70);
    counts.Fielders(kSide, 1) = 1;
    for (int position = 2; position <= 9; ++position) {
      Batter(position, position, 150, 550, 150);
      counts.Fielders(kSide, position) = position;
    }
    for (int spot = 1; spot <= 9; ++spot) {
      const int slot = spot == 9 ? 1 : spot + 1;
      counts.BattingOrder(kSide, spot) = slot;
      counts.BattingOrderPosition(kSide, spot) = slot == 1 ? 1 : slot;
      game.Players.GameEntryCodes(kSide, slot) = spot * 20 + 1;
    }
    counts.BattingSpot[kSide] = 1;
    store::Sides().SideTeam[2] = kTeam + 1;
    store::PlayerRecord& opponent = store::Sides().SidePlayers(2, 1);
    opponent.Team = kTeam + 1;
    opponent.Throws = "R";
    counts.Fielders(2, 1) = 1;
    game.GameInProgress = true;
    game.GameUnderWay = true;
    counts.BattingSide = kSide;
    counts.FieldingSide = 2;
  }

  void Field() {
    game::Game().Counts.BattingSide = 2;
    game::Game().Counts.FieldingSide = kSide;
  }

  // A reliever on the bench, fresh enough to pitch.
  store::PlayerRecord& Reliever(int slot, int games, int starts) {
    store::PlayerRecord& p = Pitcher(slot, games, starts, 0, games * 4, games);
    store::FatigueTables().EstimatedPitchCount(kSide, slot) = 40;
    return p;
  }

  const BenchTables& Build() {
    BuildBenchAvailability();
    return Bench();
  }
};

TEST_F(BenchAvailabilityTest, AStarterOfAlmostEveryGameRelievesOnlyFromThe11th) {
  Field();
  Reliever(10, 50, 49);
  for (const auto& [inning, count] : {std::pair{2, 0}, std::pair{10, 0}, std::pair{11, 1}}) {
    game::Game().Counts.Inning = inning;
    test::ScriptedDraws none;
    EXPECT_EQ(Build().AvailableRelieverCount[kSide], count) << "inning " << inning;
    EXPECT_EQ(Bench().NoRelieverAvailable, count == 0) << "inning " << inning;
  }
}

TEST_F(BenchAvailabilityTest, TheDailyLineupsStarterSoonIsNeverAReliever) {
  Field();
  Reliever(10, 30, 10);
  store::League().LeagueRules.UseDailyLineups = 1;
  game::Game().Counts.Inning = 12;
  struct Case {
    int month, day;       // today
    int listedMonth, listedDay;
    int position;         // where he is listed
    bool reliever;
  };
  const Case cases[] = {
      {5, 10, 5, 12, 1, false},  // two days ahead, extra innings or not
      {5, 10, 5, 12, 7, true},   // listed in the field
      {5, 10, 5, 15, 1, true},   // five days ahead is past the look-ahead
      {2, 28, 3, 2, 1, false},   // February 29 and 30 count as days
      {2, 28, 3, 3, 1, true},
      {12, 30, 1, 2, 1, false},  // after December comes January
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << ": " << c.listedMonth << "/" << c.listedDay);
    store::Managers(kTeam) = store::ManagerRecord{};
    store::TeamLineups(kTeam) = store::TeamLineupRecord{};
    game::Game().CurrentMonth = c.month;
    game::Game().CurrentDay = c.day;
    store::ManagerRecord& m = store::Managers(kTeam);
    store::TeamLineupRecord& l = store::TeamLineups(kTeam);
    store::DailyLineupSlot(m, l, c.listedMonth, c.listedDay, 10, 1) = 10;
    store::DailyLineupMark(m, l, c.listedMonth, c.listedDay, 10, 1) = static_cast<std::uint8_t>(c.position);
    EXPECT_EQ(Build().AvailableRelieverCount[kSide], c.reliever ? 1 : 0);
  }
}

TEST_F(BenchAvailabilityTest, NobodyFitToPinchHit) {
  Reliever(10, 40, 0);
  // A catcher with 8 at-bats.
  Batter(11, 2, 12, 8, 2);
  game::Game().Counts.Inning = 9;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  const BenchTables& bench = Build();
  EXPECT_EQ(bench.BenchCountAtPosition[10], 0);
  EXPECT_EQ(bench.PinchHitterCount, 0);
  EXPECT_TRUE(bench.NoPinchHitterAvailable);
}

TEST_F(BenchAvailabilityTest, PlayersWhoHaveBeenInTheGameStayOut) {
  Batter(10, 3, 60, 200, 55);
  Batter(11, 3, 60, 200, 55);
  game::Game().Counts.Inning = 6;
  store::Sides().UsedInGame(kSide, 11) = 1;  // pinch-hit and left the game
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  EXPECT_EQ(Build().PinchHitterCount, 1);
  store::Sides().UsedInGame(kSide, 11) = 0;
  store::Sides().SidePlayers(kSide, 11).BattingExtra[3].G = 1;  // appeared, no mark
  EXPECT_EQ(Build().PinchHitterCount, 1);
}

// Eligibility rules 3 and 6 draw for each considered position, and a
// position with little cover draws whether to keep each of its players.
TEST_F(BenchAvailabilityTest, PositionsAndThinCoverDrawInOrder) {
  Batter(10, 4, 4, 40, 10);
  Batter(11, 4, 3, 40, 10);
  test::ScriptedDraws draws;
  draws.Int(4, 1).Int(3, 1);  // slot 10: 4 games >= 2; not 4 <= 1
  draws.Int(4, 2).Int(3, 2);  // slot 11: 3 games >= 3; not 3 <= 2
  draws.Int(10, 2);           // slot 10: 7 games of cover <= 7: kept
  draws.Int(10, 1);           // slot 11: 7 > 6: free
  const BenchTables& bench = Build();
  draws.ExpectAllUsed();
  EXPECT_EQ(bench.BenchCountAtPosition[4], 2);
  EXPECT_EQ(bench.KeepAsBackupFlags(kSide, 10), 1);
  EXPECT_EQ(bench.KeepAsBackupFlags(kSide, 11), 0);
}

// Before the first pitch the pass marks the side's qualified backups; every
// later pass starts from a clear table: the other side's before the first
// pitch, and the side's own once play is under way.
TEST_F(BenchAvailabilityTest, QualifiedBackupsAreMarkedBeforeTheFirstPitchAndClearedByTheNextPass) {
  Batter(10, 4, 60, 200, 55);
  struct Case {
    const char* name;
    int side;
    bool underWay;
    int flag;  // of slot 10 at second base afterwards
  };
  const Case cases[] = {
      {"before the first pitch", kSide, false, 1},
      {"the other side's pass", 2, false, 0},
      {"the side's pass again", kSide, false, 1},
      {"play under way", kSide, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    game::Game().GameUnderWay = k.underWay;
    store::Cursor().CurrentSide = k.side;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    const BenchTables& bench = Build();
    EXPECT_EQ(bench.QualifiedBackupFlags[4](kSide, 10), k.flag);
    EXPECT_EQ(bench.QualifiedBackupCount[4], k.flag);
  }
}

TEST_F(BenchAvailabilityTest, OutsideAGameNoBlowoutAndNoPlatoonLimits) {
  store::PlayerRecord& platoon = Batter(10, 3, 60, 200, 55);
  platoon.LimitBattingVsRHP = 1;
  platoon.DepthRank(3, 2) = 7;
  game::GameCounts& counts = game::Game().Counts;
  counts.TeamRuns[2] = 10;
  counts.Inning = 5;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    const BenchTables& bench = Build();
    EXPECT_TRUE(bench.BlowoutGame);
    EXPECT_EQ(bench.BenchCountAtPosition[3], 0) << "limited against the right-hander";
    EXPECT_EQ(bench.PinchHitterCount, 0);
  }
  game::Game().GameInProgress = false;
  game::Game().GameUnderWay = false;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  const BenchTables& bench = Build();
  EXPECT_FALSE(bench.BlowoutGame);
  EXPECT_EQ(bench.BenchCountAtPosition[3], 1);
  EXPECT_EQ(bench.PinchHitterCount, 1);
}

TEST_F(BenchAvailabilityTest, ThePitchersLineInAPlayoffGameIsTheGamesPart) {
  Field();
  store::Sides().SidePlayoffStats(kSide, 1).PlayoffPitching.BF = 40;
  store::Sides().SidePlayoffStats(kSide, 1).PlayoffPitching.Outs = 30;
  game::GameStart().PlayoffPitchingAtGameStart(kSide, 1).BF = 28;
  game::GameStart().PlayoffPitchingAtGameStart(kSide, 1).Outs = 21;
  game::Game().PlayoffGame = true;
  const BenchTables& bench = Build();
  EXPECT_EQ(bench.PitcherGameBattersFaced, 12);
  EXPECT_EQ(bench.PitcherGameOuts, 9);
  EXPECT_EQ(bench.OtherSide, 2);
  EXPECT_EQ(bench.PitcherHand, 2);
}

// Runners on base are the batting side's: a fielding side's bench player
// with the same slot number is still on the bench.
TEST_F(BenchAvailabilityTest, OnlyTheBattingSidesRunnersAreOnBase) {
  Batter(10, 3, 60, 200, 55);
  game::Game().Counts.RunnerOnBase[2] = 10;
  game::Game().Counts.Inning = 9;
  for (const bool fielding : {false, true}) {
    if (fielding) Field();
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    EXPECT_EQ(Build().PinchHitterCount, fielding ? 1 : 0) << (fielding ? "fielding" : "batting");
  }
}

TEST_F(BenchAvailabilityTest, NothingChangesWhileAThirdSideIsInTheGame) {
  game::Game().Counts.BattingSide = 3;
  Bench().PinchHitterCount = 7;
  EXPECT_EQ(Build().PinchHitterCount, 7);
}

}  // namespace
}  // namespace zephra::manager
