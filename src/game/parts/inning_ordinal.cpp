/*
 * Appends an ordinal suffix to the inning's digits.
 */
#include "game/parts/inning_ordinal.h"

#include <array>
#include <string_view>

#include "game/parts/number_text.h"

namespace zephra::game {

FixedLine<4> InningOrdinal(int inning) {
  constexpr std::array<std::string_view, 3> kSuffixes = {"st", "nd", "rd"};
  const int last = inning % 10;
  const bool teen = inning >= 10 && inning <= 20;
  // Also guards the suffix index below: 22 gives last - 1 = 1, "nd", while 12, a teen, and 71,
  // past 63, take "th".
  const bool named = inning >= 1 && inning <= 63 && !teen && last >= 1 && last <= 3;
  FixedLine<4> text(NumberText(inning).View());
  text += named ? kSuffixes[static_cast<std::size_t>(last - 1)] : std::string_view("th");
  return text;
}

}  // namespace zephra::game
