#pragma once

#include <string>

#include "store/records/players/player_record.h"

// The keys that tell one player's records of a season apart from another's:
// names as stored (15 characters each, with their blanks, case kept).
namespace zephra::tools::data {

// First and last name.
std::string NameKey(const store::PlayerRecord& p);
// First and last name, then the age.
std::string NameAgeKey(const store::PlayerRecord& p);
// First and last name, the age, the bats and the throws letter: the
// identity of a player season, equal for all his stints.
std::string IdentityKey(const store::PlayerRecord& p);
// First and last name, then bats and throws.
std::string NameHandsKey(const store::PlayerRecord& p);

}  // namespace zephra::tools::data
