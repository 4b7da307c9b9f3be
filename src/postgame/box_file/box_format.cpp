/*
 * Judges a box's layout by its format marker or the seasons of four teams, and a box's name by its
 * spelling.
 */
#include "postgame/box_file/box_format.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "store/league/teams/league_teams.h"

namespace zephra::postgame {

bool IsCurrentBoxFormat(int gameYear) {
  if (gameYear == kCurrentBoxFormat) return true;
  return std::ranges::any_of(std::array{1, 11, 41, 51}, [](int team) { return store::Teams(team).Season > 2002; });
}

bool IsBoxBaseName(std::string_view name) {
  constexpr std::string_view kPrefix = "BOX";
  // Something must follow the prefix, so BOX alone is refused while BOX12 passes.
  if (name.size() <= kPrefix.size() || !name.starts_with(kPrefix)) return false;
  return std::ranges::all_of(name.substr(kPrefix.size()), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace zephra::postgame
