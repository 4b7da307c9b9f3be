#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "store/records/player_record.h"

// Players grouped by a key that names one person, so the passes that look
// for a player's other records visit his group instead of every pair.
namespace zephra::shell {

// First name, last name and age, as stored.
std::string NameAgeKey(const store::PlayerRecord& p);
// Upper-case first and last name, the age as text and the upper-case bats
// and throws letters.
std::string PersonKey(const store::PlayerRecord& p);

// Player numbers 1..count by key, each group in ascending number order.
template <class Records, class KeyOf>
std::unordered_map<std::string, std::vector<int>> GroupPlayers(const Records& players, int count, KeyOf keyOf) {
  std::unordered_map<std::string, std::vector<int>> groups;
  for (int n = 1; n <= count; ++n) groups[keyOf(players[static_cast<std::size_t>(n) - 1])].push_back(n);
  return groups;
}

}  // namespace zephra::shell
