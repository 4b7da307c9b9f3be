/*
 * Paints the manager settings for one side and checks the resulting text grids cell by cell.
 * PaintManagerSettings reads the side's player records, places each tested player by his stored
 * rank or role, and returns the grids together with the player slots behind some rows. Painting
 * also writes: a rank or role beyond its range is set to 0 in the player record. The tests
 * therefore check both the returned panels and the records afterwards.
 */
#include "teams/manager_settings/settings_panels.h"

#include <gtest/gtest.h>

#include "narration/vocabulary/word_lists.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::teams {
namespace {

RosterWords Words() {
  return {narration::kPositionAbbreviations, narration::kMonthNames, narration::kMonthAbbreviations};
}

class SettingsPanelsTest : public test::ManagerRosterTest {
 protected:
  // Makes a pitcher whose earned run average paints as 3.00: 20 earned runs over 180 outs is 20 *
  // 27 / 180. The reference points into the store, so later changes to it are seen by the next
  // paint.
  store::PlayerRecord& Arm(int slot, const char* name, const char* throws) {
    store::PlayerRecord& p = Pitcher(slot, 40, 0, 10, 180, 20, throws);
    p.ShortName = name;
    return p;
  }
};

// Ranks 5 and 1 of the same pitcher fill rows 1 and 5 in separate columns, below the headings in
// row 0. LongRelief 6 and SetupRank 9 are past their lists and become 0, while MopUp 3 is kept.
TEST_F(SettingsPanelsTest, BullpenRanksPlaceByRankAndOutOfRangeValuesAreReset) {
  store::PlayerRecord& p = Arm(3, "Vance", "L");
  p.CloserRank[1] = 5;
  p.CloserRank[2] = 1;
  p.LongRelief = 6;
  p.SetupRank[2] = 9;
  p.MopUp = 3;
  const ManagerPanels panels = PaintManagerSettings(kSide, 0, Words());
  EXPECT_EQ(panels.Closer(1, 1), "L Vance");
  EXPECT_EQ(panels.Closer(1, 2), " 3.00");
  EXPECT_EQ(panels.Closer(5, 3), "L Vance");
  EXPECT_EQ(panels.Closer(0, 1), "Closer vs L");
  EXPECT_EQ(panels.Misc(3, 3), "L  Vance");
  EXPECT_EQ(panels.Misc(3, 0), "3");
  EXPECT_EQ(p.LongRelief, 0);
  EXPECT_EQ(p.SetupRank[2], 0);
  EXPECT_EQ(p.MopUp, 3);
}

TEST_F(SettingsPanelsTest, RotationAndSpotPlacesByRole) {
  struct Case {
    int role;
    bool rotation;
    int row;
    int rotationSlot;
  };
  // Roles count down from the top of each list. Roles 14 to 8 fill rotation rows 0 to 6, so the
  // row is 14 - role and the slot index is 15 - role; roles 7 to 1 fill spot rows 0 to 6 as 7 -
  // role.
  const Case cases[] = {{14, true, 0, 1}, {8, true, 6, 7}, {7, false, 0, 0}, {1, false, 6, 0}};
  for (const Case& c : cases) {
    store::PlayerRecord& p = Arm(5, "Ruiz", "R");
    p.BullpenSpot = static_cast<std::uint8_t>(c.role);
    const ManagerPanels panels = PaintManagerSettings(kSide, 0, Words());
    const CellGrid& grid = c.rotation ? panels.Rotation : panels.Spot;
    EXPECT_EQ(grid(c.row, 1), "R    Ruiz") << c.role;
    EXPECT_EQ(grid(c.row, 2), "   3.00") << c.role;
    if (c.rotation) {
      EXPECT_EQ(panels.RotationSlots[static_cast<std::size_t>(c.rotationSlot)], 5);
    }
  }
  // Role 15 is one past the first starter and is reset to 0.
  Arm(5, "Ruiz", "R").BullpenSpot = 15;
  const ManagerPanels panels = PaintManagerSettings(kSide, 0, Words());
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 5).BullpenSpot, 0);
  EXPECT_EQ(panels.Rotation(0, 0), "Starter 1");
  EXPECT_EQ(panels.Spot(6, 0), "Choice 7");
}

TEST_F(SettingsPanelsTest, OnlyTheTeamsPlayersArePaintedOrReset) {
  store::PlayerRecord& stranger = store::Sides().SidePlayers(kSide, 9);
  stranger.Team = kTeam + 1;
  // Both values would have an effect on a team member: 6 would be reset, and role 14 would fill
  // rotation row 0 and slot 1.
  stranger.LongRelief = 6;
  stranger.BullpenSpot = 14;
  const ManagerPanels panels = PaintManagerSettings(kSide, 0, Words());
  EXPECT_EQ(stranger.LongRelief, 6);
  EXPECT_EQ(panels.Rotation(0, 1), "");
  EXPECT_EQ(panels.RotationSlots[1], 0);
}

TEST_F(SettingsPanelsTest, DepthChartShowsRangeAndArmByPosition) {
  struct Case {
    int listIndex;
    bool hidden;
    const char* range;
    const char* arm;
    const char* caption;
  };
  // The list starts at the catcher, so position = listIndex + 2. Index 0 shows CatcherArm, index 6
  // (position 8) shows OutfieldArm, and first base has no arm value. Hiding real stats blanks both
  // range and arm.
  const Case cases[] = {
      {0, false, "12", "7", "Only Display C"},  {1, false, "12", "", "Only Display 1B"},
      {6, false, "12", "4", "Only Display CF"}, {8, false, "", "", "Only Display DH"},
      {0, true, "", "", "Only Display C"},
  };
  for (const Case& c : cases) {
    store::League().LeagueRules.HideRealStats = c.hidden ? 1 : 0;
    store::PlayerRecord& p = Batter(4, 2, 100, 300, 90);
    p.ShortName = "Nkemelu";
    p.CatcherArm = 7;
    p.OutfieldArm = 4;
    const int position = c.listIndex + 2;
    // Rank 7 lands on the first row, and the second rank index selects columns 4 to 6 and
    // DepthTopSlots[2].
    p.DepthRank(position, 2) = 7;
    // The designated hitter is position 10 and gets no fielding value here.
    if (position <= 9) store::FieldingTables().FieldingValues(kSide, 4)[position] = 12;
    const ManagerPanels panels = PaintManagerSettings(kSide, c.listIndex, Words());
    EXPECT_EQ(panels.Depth(1, 4), "Nkemelu") << c.caption;
    EXPECT_EQ(panels.Depth(1, 5), c.range) << c.caption;
    EXPECT_EQ(panels.Depth(1, 6), c.arm) << c.caption;
    EXPECT_EQ(panels.OnlyPositionCaption, c.caption);
    EXPECT_EQ(panels.DepthTopSlots[2], 4);
    EXPECT_EQ(panels.DepthTopSlots[1], 0);
    // The player's rank is withdrawn so that the next case starts without it.
    p.DepthRank(position, 2) = 0;
  }
}

// Rank 15 takes the first row and 16 is reset to 0. The average is 13 / 40 = .325 from Batting(1,
// 1), not the batter's 90 hits in 300; with real stats hidden the same cell reads .000.
TEST_F(SettingsPanelsTest, PinchAveragesComeFromTheRealOrReplaySeason) {
  store::PlayerRecord& p = Batter(6, 7, 100, 300, 90);
  p.ShortName = "Ebbets";
  p.PinchHitRank[1] = 15;
  p.PinchHitRank[2] = 16;
  p.Batting(1, 1).AB = 40;
  p.Batting(1, 1).H = 13;
  ManagerPanels panels = PaintManagerSettings(kSide, 0, Words());
  EXPECT_EQ(panels.Pinch(1, 1), "Ebbets");
  EXPECT_EQ(panels.Pinch(1, 2), "  .325");
  EXPECT_EQ(p.PinchHitRank[2], 0);
  store::League().LeagueRules.HideRealStats = 1;
  panels = PaintManagerSettings(kSide, 0, Words());
  EXPECT_EQ(panels.Pinch(1, 2), "  .000");
  EXPECT_EQ(store::Cursor().StatSet, 1);
}

}  // namespace
}  // namespace zephra::teams
