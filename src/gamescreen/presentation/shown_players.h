#pragma once

#include <string_view>

#include "platform/text_helpers.h"
#include "store/sides.h"

// The players of the shown play as the markers need them.
namespace zephra::gamescreen {

// The player in `slot` of `side`, or nullptr outside the sides' rosters.
inline const store::PlayerRecord* ShownPlayer(int side, int slot) {
  const bool valid = side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots;
  return valid ? &store::Sides().SidePlayers(side, slot) : nullptr;
}

// The first letter of his throws (or bats) text; blank without a player.
inline char HandLetter(const store::PlayerRecord* player, bool throws) {
  if (player == nullptr) return ' ';
  const std::string_view text = platform::TrimmedText((throws ? player->Throws : player->Bats).Raw());
  return text.empty() ? ' ' : text[0];
}

}  // namespace zephra::gamescreen
