#pragma once

#include <span>
#include <string_view>

namespace zephra::teams {

// The name tables' words the roster pages show. The tables live above this
// area; the window hands them in.
struct RosterWords {
  std::span<const std::string_view> PositionAbbreviations;  // position 0..12
  std::span<const std::string_view> MonthNames;             // month 1..12 at index 0..11
  std::span<const std::string_view> MonthAbbreviations;     // month 1..12 at index 0..11
};

// The word of a position or month; blank outside the table.
std::string_view PositionAbbreviation(const RosterWords& words, int position);
std::string_view MonthName(const RosterWords& words, int month);
std::string_view MonthAbbreviation(const RosterWords& words, int month);

}  // namespace zephra::teams
