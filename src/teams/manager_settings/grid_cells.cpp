/*
 * Turns a click on a manager grid into a role value and passes it to PlaceRole, which takes the
 * value from its holder before the picked slot gets it. The handlers check row and column first,
 * since a cell outside the playable area must leave the player records alone. The CellResult they
 * return tells the window whether to repaint and whether to keep the pick.
 */
#include "teams/manager_settings/grid_cells.h"

#include <string>

#include "platform/dialogs.h"
#include "store/state/sides.h"
#include "teams/manager_settings/role_tables.h"

namespace zephra::teams {

namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

store::PlayerRecord& Picked(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

void Warn(const std::string& text, const std::string& title) { platform::CurrentDialogs().ShowMessage(text, title); }

// topValue 14 makes rows 0..6 the values 14..8, and topValue 7 makes them 7..1. Both grids write
// the one BullpenSpot byte, so a player given a rotation place drops his spot-starter place, and
// the reverse.
CellResult PlaceStarter(int side, int pickedSlot, int row, int column, int topValue) {
  if (!IsSlot(pickedSlot) || row < 0 || row > 6 || column <= 0) return {};
  store::PlayerRecord& player = Picked(side, pickedSlot);
  if (player.DontPitchAsStarter == 1) {
    const std::string text = player.LastName.Str() + " is checked to NOT pitch as a starter in his manager preferences!";
    Warn(text, text);
  }
  PlaceRole(side, {RoleTable::BullpenSpot}, topValue - row, pickedSlot);
  return {true, false};
}

// Long relief and mop-up have a single byte per player, so the Misc columns choose a table and
// leave the hand at its default.
RoleColumn BullpenColumn(BullpenGrid grid, int column) {
  const int hand = column == 1 ? 1 : 2;
  switch (grid) {
    case BullpenGrid::Closer:
      return {RoleTable::CloserRank, hand};
    case BullpenGrid::Setup:
      return {RoleTable::SetupRank, hand};
    case BullpenGrid::Misc:
      break;
  }
  return {column == 1 ? RoleTable::LongRelief : RoleTable::MopUp};
}

}  // namespace

CellResult ClickRotationGrid(int side, int pickedSlot, int row, int column) {
  return PlaceStarter(side, pickedSlot, row, column, 14);
}

CellResult ClickSpotGrid(int side, int pickedSlot, int row, int column) {
  return PlaceStarter(side, pickedSlot, row, column, 7);
}

CellResult MouseDownBullpenGrid(int side, BullpenGrid grid, int pickedSlot, int row, int column,
                                MouseButton button) {
  // The headings row holds no place: rank 6 would only be dropped by the next paint.
  if ((column != 1 && column != 3) || row < 1 || row > 5) return {};
  const RoleColumn role = BullpenColumn(grid, column);
  // Tested before the pick, so a cell can be emptied with no player picked; slot 0 makes PlaceRole
  // clear the holder and place nobody.
  if (button == MouseButton::Right) {
    PlaceRole(side, role, 6 - row, 0);
    return {true, false};
  }
  if (!IsSlot(pickedSlot)) return {};
  store::PlayerRecord& player = Picked(side, pickedSlot);
  if (player.DontPitchInRelief == 1) {
    const std::string text = player.LastName.Str() + " is checked to NOT pitch in relief in his manager preferences!";
    Warn(text, grid == BullpenGrid::Setup ? text : std::string("Warning!"));
  }
  PlaceRole(side, role, 6 - row, pickedSlot);
  return {true, true};
}

CellResult MouseDownDepthGrid(int side, int position, int pickedSlot, int row, int column, MouseButton button) {
  if ((column != 1 && column != 4) || row < 1 || row > 7 || position < 2 || position > 10) return {};
  // Row 1 is the first choice with rank 7 and row 7 the last with rank 1.
  const RoleColumn role{RoleTable::DepthRank, column == 1 ? 1 : 2, position};
  if (button == MouseButton::Right) {
    PlaceRole(side, role, 8 - row, 0);
    return {true, false};
  }
  if (!IsSlot(pickedSlot)) return {};
  PlaceRole(side, role, 8 - row, pickedSlot);
  return {true, true};
}

CellResult ClickPinchGrid(int side, int pickedSlot, int row, int column) {
  if (!IsSlot(pickedSlot) || row < 1 || row > 15 || (column != 1 && column != 3)) return {};
  PlaceRole(side, {RoleTable::PinchHitRank, column == 1 ? 1 : 2}, 16 - row, pickedSlot);
  return {true, false};
}

}  // namespace zephra::teams
