/*
 * Looks up display words by number; a number outside its table gives an empty text rather than a
 * read past the end.
 */
#include "teams/manager_settings/roster_words.h"

namespace zephra::teams {

namespace {

std::string_view At(std::span<const std::string_view> table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view PositionAbbreviation(const RosterWords& words, int position) {
  return At(words.PositionAbbreviations, position);
}

// Months count from 1 and the table from 0, so month 1 reads entry 0; positions index their table
// directly.
std::string_view MonthName(const RosterWords& words, int month) { return At(words.MonthNames, month - 1); }

std::string_view MonthAbbreviation(const RosterWords& words, int month) {
  return At(words.MonthAbbreviations, month - 1);
}

}  // namespace zephra::teams
