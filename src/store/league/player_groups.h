#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Players grouped by a key that names one person, so the passes that look
// for a player's other records visit his group instead of every pair.
namespace zephra::store {

// Player numbers 1..count by key, each group in ascending number order.
template <class Records, class KeyOf>
std::unordered_map<std::string, std::vector<int>> GroupPlayers(const Records& players, int count, KeyOf keyOf) {
  std::unordered_map<std::string, std::vector<int>> groups;
  for (int n = 1; n <= count; ++n) groups[keyOf(players[static_cast<std::size_t>(n) - 1])].push_back(n);
  return groups;
}

}  // namespace zephra::store
