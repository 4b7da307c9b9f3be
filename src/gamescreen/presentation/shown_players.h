#pragma once

#include <string_view>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/state/sides.h"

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

// The fielding value for position `at` of the fielder who plays `position`
// (1..9) on the fielding side; 0 without one.
inline int ShownFieldingValueAt(int position, int at) {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (side < 1 || side > 2 || position < 1 || position > 9 || at < 1 || at > 9) return 0;
  const int slot = g.Counts.Fielders(side, position);
  if (slot < 1 || slot > store::kRosterSlots) return 0;
  return store::FieldingTables().FieldingValues(side, slot)[at];
}
// His value at his own position.
inline int ShownFieldingValue(int position) { return ShownFieldingValueAt(position, position); }

}  // namespace zephra::gamescreen
