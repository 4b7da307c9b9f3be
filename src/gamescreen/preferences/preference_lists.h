#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The items of the game preferences' lists. A list stores the index of its
// choice, so the order of its items is part of the stored settings.
namespace zephra::gamescreen {

struct PreferenceList {
  std::string_view Control;
  std::vector<std::string> Items;
};

// Every list of the window with items of its own (not the voices and the
// file lists), in the window's order.
std::span<const PreferenceList> PreferenceLists();

// The items of one of them; throws std::out_of_range for another name.
const std::vector<std::string>& PreferenceListItems(std::string_view control);

// The game-era list: two averages, then per season from 1876 to 2050 the
// year followed by "N" and by "A". An index stored in the league rules.
inline constexpr int kFirstEraListSeason = 1876;
inline constexpr int kLastEraListSeason = 2050;

}  // namespace zephra::gamescreen
