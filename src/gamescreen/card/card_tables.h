#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// The two fixed-width statistics tables of the pop-up player card: the
// season, replay (or playoff) and today's rows, the rates, and the split or
// fielding rows below them.
namespace zephra::gamescreen {

struct CardTables {
  std::string Heading1;
  std::array<std::string, 3> Rows1;  // stat sets 1..3
  std::string Heading2;
  std::array<std::string, 2> Rows2;
  std::array<std::string, 2> Extra;  // split rows, or a fielder's fielding heading and row
};

// The value's trimmed text right-aligned in `width` characters.
std::string Column(std::string_view text, int width);
std::string Column(long long value, int width);

// The career line that replaces today's row; empty without a career.
std::string CareerLine(const store::PlayerRecord& p, bool pitcher);

// The tables of the player at (side, slot). A pitcher's come from his
// pitching; a batter gets his splits, a fielder at 1..9 his fielding row.
// Moves the cursors StatSet, CurrentSide and PlayerSlot.
CardTables PitcherTables(int side, int slot);
CardTables HitterTables(int side, int slot, bool batter, int position);

}  // namespace zephra::gamescreen
