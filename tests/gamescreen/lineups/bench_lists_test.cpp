/*
 * Checks which players of a side the bench and bullpen lists pick, and in what order. Each test
 * fills roster slots through the fixture, asks BenchList or BullpenList for the side, and compares
 * last names or the count. Both lists depend on the shared roster, game and setup state, so
 * everything a test needs must be in place before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/lineups/bench_lists.h"
#include "lineup_fixture.h"

namespace zephra::gamescreen {
namespace {

class BenchListsTest : public test::LineupFixture {
 protected:
  static std::vector<std::string> Names(const ListedPlayers& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count; ++i) names.push_back(store::Sides().SidePlayers(kSide, list.Slots[i]).LastName.Str());
    return names;
  }
};

TEST_F(BenchListsTest, MoreThanTenBenchPlayersRaiseTheAtBatsThresholdInStepsOfTen) {
  // Twelve players with 0, 5, 10, ... 55 at-bats; the one without at-bats has runs.
  for (int i = 0; i < 12; ++i) Batter(i + 1, "B" + std::to_string(10 + i), 5 * i);
  // With no at-bats, these runs make slot 1 count 1, which beats threshold 0 but not 10.
  Player(1).BattingExtra[1].R = 3;
  // At 0 all twelve pass (runs count 1); at 10 the players above 10 at-bats: nine.
  const ListedPlayers list = BenchList(kSide);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B13", "B14", "B15", "B16", "B17", "B18", "B19", "B20", "B21"}));
}

TEST_F(BenchListsTest, AtBatlessPlayerWithRunsCountsOneAndPassesTheFirstThreshold) {
  Batter(1, "Runner", 0).BattingExtra[1].R = 1;
  Batter(2, "Idle", 0);
  EXPECT_EQ(Names(BenchList(kSide)), std::vector<std::string>{"Runner"});
}

TEST_F(BenchListsTest, BenchSortsByBatsThenNames) {
  Batter(1, "Zeta", 50, "S");
  Batter(2, "Alpha", 50, "R");
  Batter(3, "Mid", 50, "L");
  Batter(4, "Beta", 50, "R");
  // The bats letter decides first, L before R before S; the name only orders players with the same
  // letter.
  EXPECT_EQ(Names(BenchList(kSide)), (std::vector<std::string>{"Mid", "Alpha", "Beta", "Zeta"}));
}

TEST_F(BenchListsTest, PitchersJoinTheBenchOnlyWithTheOptionAndRealAtBats) {
  store::PlayerRecord& p = Pitcher(1, "Hurler", 10, 0);
  p.BattingExtra[1].G = 40;
  p.Batting(1, 1).AB = 20;
  EXPECT_EQ(BenchList(kSide).Count, 0);
  store::Setup().QuickPinchHitterIncludePitchers = 1;
  EXPECT_EQ(Names(BenchList(kSide)), std::vector<std::string>{"Hurler"});
}

TEST_F(BenchListsTest, BullpenTakesRelieversAndLeavesStarters) {
  struct Case {
    int Games, Starts;
    bool Listed;
  };
  // Relief appearances are games less starts. The case of 40 games and 30 starts passes the 0.9
  // test, 30 being below 36, so the cap on starts alone keeps it out. With 0 games there is no
  // relief appearance to beat threshold 0.
  const Case cases[] = {
      {30, 30, false},  // a starter through and through
      {40, 30, false},  // 30 starts or more
      {10, 9, false},   // 9 is not below 0.9 x 10
      {10, 8, true},    {20, 0, true}, {0, 0, false},
  };
  for (const Case& c : cases) {
    test::ResetProgramState();
    // Pitcher gives its player team kTeam, and a player whose team differs from the side's is not
    // listed, so the side's team is set again after the reset.
    store::Sides().SideTeam[kSide] = kTeam;
    Pitcher(1, "Arm", c.Games, c.Starts);
    EXPECT_EQ(BullpenList(kSide).Count, c.Listed ? 1 : 0) << c.Games << " games, " << c.Starts << " starts";
  }
}

TEST_F(BenchListsTest, ElevenRelieversRaiseTheReliefThresholdToOne) {
  for (int i = 0; i < 11; ++i) Pitcher(i + 1, "R" + std::to_string(10 + i), i < 6 ? 1 : 5, 0);
  // Threshold 1: only the five with more than one relief appearance.
  EXPECT_EQ(Names(BullpenList(kSide)), (std::vector<std::string>{"R16", "R17", "R18", "R19", "R20"}));
}

TEST_F(BenchListsTest, BullpenSortsLeftHandersFirst) {
  Pitcher(1, "Right", 20, 0, "R");
  Pitcher(2, "Lefty", 20, 0, "L");
  Pitcher(3, "Ace", 20, 0, "R");
  EXPECT_EQ(Names(BullpenList(kSide)), (std::vector<std::string>{"Lefty", "Ace", "Right"}));
}

TEST_F(BenchListsTest, PlayersUsedUpOrOffTheRosterAreInNeitherList) {
  const struct {
    const char* What;
    void (*Mark)(int slot);
  } cases[] = {
      {"entered and left", [](int slot) { game::Game().Players.GameEntryCodes(kSide, slot) = 21; }},
      {"threw a pitch", [](int slot) { game::Game().PitchesThrown(kSide, slot) = 1; }},
      {"inactive", [](int slot) { store::Sides().SidePlayers(kSide, slot).Inactive = 1; }},
      {"used in the game", [](int slot) { store::Sides().UsedInGame(kSide, slot) = 1; }},
      {"in the field", [](int slot) { game::Game().Counts.Fielders(kSide, slot + 2) = slot; }},
      {"of another team", [](int slot) { store::Sides().SidePlayers(kSide, slot).Team = 7; }},
  };
  for (const auto& c : cases) {
    test::ResetProgramState();
    store::Sides().SideTeam[kSide] = kTeam;
    Batter(1, "Bat", 100);
    Pitcher(2, "Arm", 20, 0);
    // Unmarked, slot 1 would be on the bench and slot 2 in the bullpen, so both zero counts come
    // from the mark. The field mark uses positions 3 and 4 (slot + 2), so the second does not
    // overwrite the first.
    c.Mark(1);
    c.Mark(2);
    EXPECT_EQ(BenchList(kSide).Count, 0) << c.What;
    EXPECT_EQ(BullpenList(kSide).Count, 0) << c.What;
  }
}

TEST_F(BenchListsTest, TheCurrentPitcherIsNotInTheBullpen) {
  Pitcher(1, "Now", 20, 0);
  Pitcher(2, "Later", 20, 0);
  // Nobody is set at fielding position 1 here, so it is the list of used pitchers, with slot 1 as
  // its last entry, that leaves him out.
  game::Game().PitchersUsedCount[kSide] = 1;
  game::Game().PitchersUsed(kSide, 1) = 1;
  EXPECT_EQ(Names(BullpenList(kSide)), std::vector<std::string>{"Later"});
}

}  // namespace
}  // namespace zephra::gamescreen
