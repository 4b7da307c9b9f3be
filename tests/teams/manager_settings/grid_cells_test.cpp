/*
 * Turns clicks in the settings grids into rank values on player records and checks who holds each
 * place afterwards. A row stands for a rank, counted down from the top, and a column selects the
 * table or the hand. Giving a place to the picked player takes it from the one who held it, so a
 * rank has one holder per table, hand and, in the depth charts, position. The left button assigns
 * and the right button empties. Each click returns whether it changed something and whether the
 * pick stays for the next click.
 */
#include "teams/manager_settings/grid_cells.h"

#include <gtest/gtest.h>

#include "support/fixtures/manager_roster_test.h"
#include "support/recording/recording_dialogs.h"
#include "teams/manager_settings/role_tables.h"
#include "teams/manager_settings/settings_groups.h"

namespace zephra::teams {
namespace {

class GridCellsTest : public test::ManagerRosterTest {
 protected:
  store::PlayerRecord& P(int slot) { return store::Sides().SidePlayers(kSide, slot); }
  test::RecordingDialogs dialogs_;
};

// Row 0 stores 14 and each row below one less, so row 2 stores 12. Player 8 gives up his old 10 by
// taking 14, since a player has a single BullpenSpot.
TEST_F(GridCellsTest, RotationRowZeroTakesTheFirstPlaceFromItsHolder) {
  Player(3).BullpenSpot = 14;
  Player(8).BullpenSpot = 10;
  const CellResult result = ClickRotationGrid(kSide, 8, 0, 1);
  EXPECT_TRUE(result.Changed);
  EXPECT_FALSE(result.KeepPick);
  EXPECT_EQ(P(8).BullpenSpot, 14);
  EXPECT_EQ(P(3).BullpenSpot, 0);
}

TEST_F(GridCellsTest, SpotGridStoresSevenMinusRowAcrossAllSlots) {
  // A holder outside the team (a left-over record) loses the place too.
  P(100).BullpenSpot = 5;
  // This call only sets up the slot as a team player; the record it returns is not needed.
  Player(4);
  ClickSpotGrid(kSide, 4, 2, 1);
  EXPECT_EQ(P(4).BullpenSpot, 5);
  EXPECT_EQ(P(100).BullpenSpot, 0);
}

// The warning informs but does not stop the click: row 2 still stores 14 - 2 = 12.
TEST_F(GridCellsTest, StarterSetNotToStartIsWarnedAboutAndPlacedAnyway) {
  store::PlayerRecord& p = Player(6);
  p.LastName = "Harmon";
  p.DontPitchAsStarter = 1;
  ClickRotationGrid(kSide, 6, 2, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  const std::string text = "Harmon is checked to NOT pitch as a starter in his manager preferences!";
  EXPECT_EQ(dialogs_.shown[0].text, text);
  EXPECT_EQ(dialogs_.shown[0].title, text);
  EXPECT_EQ(P(6).BullpenSpot, 12);
}

TEST_F(GridCellsTest, ClicksThatDoNotActChangeNothing) {
  // A value other than zero, so that a click that wrongly clears or moves the place shows up at
  // the end.
  Player(2).BullpenSpot = 9;
  struct Case {
    const char* what;
    // The lambdas capture nothing and so convert to this plain function pointer. The clicks run in
    // the loop below, after player 2 has been set up.
    CellResult (*click)();
  };
  const Case cases[] = {
      {"rotation without pick", [] { return ClickRotationGrid(kSide, 0, 1, 1); }},
      {"rotation column 0", [] { return ClickRotationGrid(kSide, 2, 1, 0); }},
      {"spot row past the grid", [] { return ClickSpotGrid(kSide, 2, 7, 1); }},
      {"bullpen heading row", [] { return MouseDownBullpenGrid(kSide, BullpenGrid::Closer, 2, 0, 1, MouseButton::Left); }},
      {"bullpen value column", [] { return MouseDownBullpenGrid(kSide, BullpenGrid::Misc, 2, 1, 2, MouseButton::Left); }},
      {"bullpen without pick", [] { return MouseDownBullpenGrid(kSide, BullpenGrid::Setup, 0, 1, 1, MouseButton::Left); }},
      {"depth heading row", [] { return MouseDownDepthGrid(kSide, 2, 2, 0, 1, MouseButton::Left); }},
      {"depth range column", [] { return MouseDownDepthGrid(kSide, 2, 2, 1, 2, MouseButton::Left); }},
      {"pinch column 2", [] { return ClickPinchGrid(kSide, 2, 1, 2); }},
      {"pinch heading row", [] { return ClickPinchGrid(kSide, 2, 0, 1); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.click().Changed) << c.what;
  }
  EXPECT_EQ(P(2).BullpenSpot, 9);
  EXPECT_EQ(P(2).CloserRank[1], 0);
  EXPECT_EQ(P(2).DepthRank(2, 1), 0);
  EXPECT_EQ(P(2).PinchHitRank[1], 0);
}

// Value columns 1 and 3 stand for the two hands in the closer and setup grids, but for two
// separate tables in the misc grid, where the hand is always 1.
TEST_F(GridCellsTest, BullpenColumnsReachTheirTablesAndKeepThePick) {
  struct Case {
    BullpenGrid grid;
    int column;
    RoleTable table;
    int hand;
  };
  const Case cases[] = {
      {BullpenGrid::Closer, 1, RoleTable::CloserRank, 1},
      {BullpenGrid::Closer, 3, RoleTable::CloserRank, 2},
      {BullpenGrid::Setup, 1, RoleTable::SetupRank, 1},
      {BullpenGrid::Setup, 3, RoleTable::SetupRank, 2},
      {BullpenGrid::Misc, 1, RoleTable::LongRelief, 1},
      {BullpenGrid::Misc, 3, RoleTable::MopUp, 1},
  };
  for (const Case& c : cases) {
    Player(10);
    Player(11);
    // Player 11 holds the 4 that row 2 stands for (6 - 2), so the click has to move it to player
    // 10.
    RoleByte(P(11), {c.table, c.hand}) = 4;
    const CellResult result = MouseDownBullpenGrid(kSide, c.grid, 10, 2, c.column, MouseButton::Left);
    EXPECT_TRUE(result.KeepPick);
    EXPECT_EQ(RoleByte(P(10), {c.table, c.hand}), 4) << static_cast<int>(c.table);
    EXPECT_EQ(RoleByte(P(11), {c.table, c.hand}), 0) << static_cast<int>(c.table);
    // The right button empties the cell; nobody gets the place.
    MouseDownBullpenGrid(kSide, c.grid, 11, 2, c.column, MouseButton::Right);
    // The right click was made with player 11 picked, yet it empties the cell that player 10
    // holds: the button acts on the cell and not on the pick.
    EXPECT_EQ(RoleByte(P(10), {c.table, c.hand}), 0);
    EXPECT_EQ(RoleByte(P(11), {c.table, c.hand}), 0);
  }
}

TEST_F(GridCellsTest, ReliefWarningTitleDependsOnTheGrid) {
  store::PlayerRecord& p = Player(7);
  p.LastName = "Quill";
  p.DontPitchInRelief = 1;
  MouseDownBullpenGrid(kSide, BullpenGrid::Closer, 7, 1, 1, MouseButton::Left);
  // Column 3 is the second hand, so this click fills SetupRank[2], while the closer click above
  // fills CloserRank[1].
  MouseDownBullpenGrid(kSide, BullpenGrid::Setup, 7, 1, 3, MouseButton::Left);
  const std::string text = "Quill is checked to NOT pitch in relief in his manager preferences!";
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, text);
  EXPECT_EQ(dialogs_.shown[0].title, "Warning!");
  // The closer grid uses a fixed title; the setup grid repeats the message text as its title.
  EXPECT_EQ(dialogs_.shown[1].title, text);
  EXPECT_EQ(P(7).CloserRank[1], 5);
  EXPECT_EQ(P(7).SetupRank[2], 5);
}

TEST_F(GridCellsTest, DepthCellsActPerPositionAndHand) {
  Player(20);
  Player(21).DepthRank(6, 2) = 7;
  // The same rank and hand at another position must stay, which shows that the holder is looked up
  // per position.
  Player(21).DepthRank(5, 2) = 7;
  // Row 1 stands for rank 7, and column 4 belongs to the second hand.
  const CellResult result = MouseDownDepthGrid(kSide, 6, 20, 1, 4, MouseButton::Left);
  EXPECT_TRUE(result.KeepPick);
  EXPECT_EQ(P(20).DepthRank(6, 2), 7);
  EXPECT_EQ(P(21).DepthRank(6, 2), 0);
  EXPECT_EQ(P(21).DepthRank(5, 2), 7);
  // Right-clicking an empty cell changes nothing.
  MouseDownDepthGrid(kSide, 6, 0, 3, 1, MouseButton::Right);
  EXPECT_EQ(P(20).DepthRank(6, 2), 7);
  // Clearing needs no picked player: with 0 as the pick the cell's holder still loses his rank.
  MouseDownDepthGrid(kSide, 6, 0, 1, 4, MouseButton::Right);
  EXPECT_EQ(P(20).DepthRank(6, 2), 0);
}

TEST_F(GridCellsTest, PinchRowsStoreSixteenMinusRow) {
  Player(30);
  Player(31).PinchHitRank[1] = 15;
  ClickPinchGrid(kSide, 30, 1, 1);
  // The last row stores 16 - 15 = 1, and column 3 writes to the second hand, so the 15 from the
  // first click stays.
  ClickPinchGrid(kSide, 30, 15, 3);
  EXPECT_EQ(P(30).PinchHitRank[1], 15);
  EXPECT_EQ(P(30).PinchHitRank[2], 1);
  EXPECT_EQ(P(31).PinchHitRank[1], 0);
}

TEST_F(GridCellsTest, ClearButtonsAskAndEmptyOnlyTheirGroup) {
  store::PlayerRecord& p = Player(40);
  p.BullpenSpot = 12;
  p.CloserRank[2] = 3;
  p.MopUp = 2;
  p.DepthRank(10, 1) = 7;
  p.PinchHitRank[2] = 9;
  // A refusal must leave the ranks alone. It also counts as a shown dialog, so the later depth
  // chart question is at index 2.
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(ClearSettingsGroup(kSide, SettingsGroup::Bullpen));
  EXPECT_EQ(P(40).CloserRank[2], 3);

  dialogs_.yesNoAnswers = {true, true};
  EXPECT_TRUE(ClearSettingsGroup(kSide, SettingsGroup::Bullpen));
  EXPECT_EQ(P(40).CloserRank[2], 0);
  EXPECT_EQ(P(40).MopUp, 0);
  // The rotation place is not part of the bullpen group, so it outlives the clearing of the relief
  // roles.
  EXPECT_EQ(P(40).BullpenSpot, 12);
  EXPECT_TRUE(ClearSettingsGroup(kSide, SettingsGroup::DepthCharts));
  EXPECT_EQ(P(40).DepthRank(10, 1), 0);
  EXPECT_EQ(P(40).PinchHitRank[2], 9);
  EXPECT_EQ(dialogs_.shown[0].text, "Are you sure..clear all usage?");
  EXPECT_EQ(dialogs_.shown[0].title, "Clear All Stats?");
  EXPECT_EQ(dialogs_.shown[2].text, "Clear all position depth charts?");
}

}  // namespace
}  // namespace zephra::teams
