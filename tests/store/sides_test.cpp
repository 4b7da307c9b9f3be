/*
 * Checks the tables of the loaded sides, which are addressed by a side from 1 to 4 and a slot from
 * 1 to 101. The tests cover separate storage for each pair, refusal of indexes outside the range,
 * clearing by ResetStoreState() and the team membership rule. Sides() gives access to shared
 * state: IsTeamPlayer() takes only a side and a slot and reads what the test wrote there.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

using SidesTest = test::StoreTest;

TEST_F(SidesTest, EverySideAndSlotHasItsOwnElement) {
  LoadedSides& sides = Sides();
  // All elements are written before the first is read back. If two pairs shared an element, the
  // later write would show up in the earlier pair's check.
  for (int side = 1; side <= kSideCount; ++side)
    for (int slot = 1; slot <= kSpareSlot; ++slot) {
      sides.SidePlayers(side, slot).PlayerId = static_cast<std::int16_t>(side * 1000 + slot);
      // The stamp is a single byte, so it carries the slot alone (at most 101); a value such as
      // 4101 would not fit.
      sides.SidePitchCounts(side, slot).ClearedStamp = static_cast<std::uint8_t>(slot);
      sides.UsedInGame(side, slot) = side * 1000 + slot;
    }
  for (int side = 1; side <= kSideCount; ++side)
    for (int slot = 1; slot <= kSpareSlot; ++slot) {
      EXPECT_EQ(sides.SidePlayers(side, slot).PlayerId, side * 1000 + slot);
      EXPECT_EQ(sides.SidePitchCounts(side, slot).ClearedStamp, slot);
      EXPECT_EQ(sides.UsedInGame(side, slot), side * 1000 + slot);
    }
}

TEST_F(SidesTest, IndexesOutsideFourSidesOf101SlotsAreRefused) {
  struct Case {
    int side;
    int slot;
    bool inside;
  };
  // Both ends of each range are tried, with the first value beyond them. Slot 102 of side 1 must
  // be refused, not taken as a slot of side 2.
  const Case cases[] = {{1, 1, true}, {4, 101, true}, {3, 100, true}, {0, 1, false},
                        {5, 1, false}, {1, 0, false}, {1, 102, false}, {-1, 50, false}};
  LoadedSides& sides = Sides();
  for (const Case& c : cases) {
    // Contains() answers without throwing, and must agree with what the accessors accept.
    EXPECT_EQ(PerSlot<int>::Contains(c.side, c.slot), c.inside) << c.side << "," << c.slot;
    if (c.inside) {
      EXPECT_NO_THROW(sides.SidePlayers2(c.side, c.slot));
    } else {
      EXPECT_THROW(sides.SidePlayers2(c.side, c.slot), std::out_of_range) << c.side << "," << c.slot;
      EXPECT_THROW(sides.PlayerNicknames(c.side, c.slot), std::out_of_range) << c.side << "," << c.slot;
    }
  }
  EXPECT_THROW(sides.SideTeam[5], std::out_of_range);
  // This table ends at 100, one short of the slot range, so the spare slot's number is already
  // outside it.
  EXPECT_THROW(sides.NewPlayerIds[101], std::out_of_range);
  EXPECT_THROW(sides.TeamPlayedOn(32, 1), std::out_of_range);
}

TEST_F(SidesTest, ResetClearsEveryTable) {
  LoadedSides& before = Sides();
  // The values sit mostly at the far ends of the tables, where a partial clear would leave them
  // behind.
  before.SideTeam[4] = 215;
  before.SidePlayers(4, 101).LastName.Set("Spare");
  before.SidePlayers3(2, 7).OppGames[120] = 9;
  before.SidePlayoffStats(1, 1).PlayoffPitching.W = 3;
  before.PlayerNicknames(3, 40) = "Lefty";
  before.PlayerAvailability(1, 100) = 1;
  before.PlayerFatigue(2, 2) = 1;
  before.BatterFormFactor(2, 9) = 1.25;
  before.TeamPlayedOn(31, 12) = true;
  before.NewPlayerIds[100] = 777;
  before.PlayerIdsChanged = true;
  before.SavedLineupFill(10, 4) = 9;

  ResetStoreState();

  // Sides() is asked again after the reset, so the checks read the current state whether or not
  // the object was replaced.
  const LoadedSides& after = Sides();
  EXPECT_EQ(after.SideTeam[4], 0);
  EXPECT_EQ(after.SidePlayers(4, 101).LastName.Str(), "");
  EXPECT_EQ(after.SidePlayers3(2, 7).OppGames[120], 0);
  EXPECT_EQ(after.SidePlayoffStats(1, 1).PlayoffPitching.W, 0);
  EXPECT_EQ(after.PlayerNicknames(3, 40), "");
  EXPECT_EQ(after.PlayerAvailability(1, 100), 0);
  EXPECT_EQ(after.PlayerFatigue(2, 2), 0);
  EXPECT_EQ(after.BatterFormFactor(2, 9), 0.0);
  EXPECT_FALSE(after.TeamPlayedOn(31, 12));
  EXPECT_EQ(after.NewPlayerIds[100], 0);
  EXPECT_FALSE(after.PlayerIdsChanged);
  EXPECT_EQ(after.SavedLineupFill(10, 4), 0);
}

TEST_F(SidesTest, TeamPlayersAreThoseWithTheSidesTeamNumber) {
  LoadedSides& sides = Sides();
  sides.SideTeam[1] = 12;
  sides.SidePlayers(1, 1).Team = 12;
  sides.SidePlayers(1, 2).Team = 0;    // left over from a previous team
  sides.SidePlayers(1, 3).Team = 112;  // former player of team 12
  sides.SidePlayers(1, 4).Team = 99;
  // Both team numbers are 0 here and therefore equal, yet the answer must be no: 0 means no team.
  sides.SidePlayers(2, 1).Team = 0;    // side 2 has no team loaded
  struct Case {
    int side;
    int slot;
    bool teamPlayer;
  };
  // Indexes outside the tables give false here, where the accessors throw.
  const Case cases[] = {{1, 1, true}, {1, 2, false}, {1, 3, false}, {1, 4, false},
                        {2, 1, false}, {0, 1, false}, {1, 102, false}};
  for (const Case& c : cases) EXPECT_EQ(IsTeamPlayer(c.side, c.slot), c.teamPlayer) << c.side << "," << c.slot;
}

}  // namespace
}  // namespace zephra::store
