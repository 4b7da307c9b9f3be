#pragma once

#include <string_view>

#include "game/parts/fixed_line.h"
#include "store/state/sides.h"

namespace zephra::game {

// The last name of the player at (side, slot) as the play texts use it;
// empty for a slot outside the two sides' rosters.
inline std::string_view PlayerLastName(int side, int slot) {
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return {};
  return TrimmedText(store::Sides().SidePlayers(side, slot).LastName.Raw());
}

// The first name, the same way.
inline std::string_view PlayerFirstName(int side, int slot) {
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return {};
  return TrimmedText(store::Sides().SidePlayers(side, slot).FirstName.Raw());
}

}  // namespace zephra::game
