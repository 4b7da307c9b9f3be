#pragma once

#include <cstdint>

#include "store/records/players/player_record.h"

// The per-player role bytes the manager pages set: one holder per value in
// each column, a higher value being the better place, 0 none.
namespace zephra::teams {

enum class RoleTable { BullpenSpot, CloserRank, SetupRank, LongRelief, MopUp, DepthRank, PinchHitRank };

// One column of a role table: the hand (1 against left-handers, 2 against
// right-handers) for the two-handed tables, and the position 2..10 for the
// depth chart.
struct RoleColumn {
  RoleTable Table = RoleTable::BullpenSpot;
  int Hand = 1;
  int Position = 2;
};

std::uint8_t& RoleByte(store::PlayerRecord& player, const RoleColumn& column);

// Whoever of slots 1..100 of the side holds `value` in the column loses it;
// then the picked slot (0 = nobody, the place is emptied) gets it.
void PlaceRole(int side, const RoleColumn& column, int value, int pickedSlot);

// Sets the column of slots 1..100 of the side to 0.
void ClearRoleColumn(int side, const RoleColumn& column);

}  // namespace zephra::teams
