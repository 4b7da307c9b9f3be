/*
 * Gives the manager pages one way to reach the role bytes spread over the player record. RoleByte
 * maps a column to its byte, and PlaceRole and ClearRoleColumn apply it to the whole roster of a
 * side.
 */
#include "teams/manager_settings/role_tables.h"

#include "store/state/sides.h"

namespace zephra::teams {

std::uint8_t& RoleByte(store::PlayerRecord& player, const RoleColumn& column) {
  switch (column.Table) {
    case RoleTable::BullpenSpot:
      return player.BullpenSpot;
    case RoleTable::CloserRank:
      return player.CloserRank[column.Hand];
    case RoleTable::SetupRank:
      return player.SetupRank[column.Hand];
    case RoleTable::LongRelief:
      return player.LongRelief;
    case RoleTable::MopUp:
      return player.MopUp;
    case RoleTable::DepthRank:
      return player.DepthRank(column.Position, column.Hand);
    case RoleTable::PinchHitRank:
      // Leaves the switch for the return below it, so the function returns a reference on every
      // path.
      break;
  }
  return player.PinchHitRank[column.Hand];
}

void PlaceRole(int side, const RoleColumn& column, int value, int pickedSlot) {
  store::LoadedSides& sides = store::Sides();
  // Must run before the assignment, or the picked player would lose the value just given. If he
  // held 5 and gets 3, his 5 is overwritten and nobody holds it.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    std::uint8_t& role = RoleByte(sides.SidePlayers(side, slot), column);
    if (role == value) role = 0;
  }
  if (pickedSlot >= 1 && pickedSlot <= store::kRosterSlots) {
    RoleByte(sides.SidePlayers(side, pickedSlot), column) = static_cast<std::uint8_t>(value);
  }
}

void ClearRoleColumn(int side, const RoleColumn& column) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) RoleByte(sides.SidePlayers(side, slot), column) = 0;
}

}  // namespace zephra::teams
