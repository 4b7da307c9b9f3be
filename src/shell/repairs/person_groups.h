#pragma once

#include <string>

#include "store/league/player_groups.h"
#include "store/records/players/player_record.h"

// The keys that name one person, for grouping his records (`store::GroupPlayers`).
namespace zephra::shell {

// First name, last name and age, as stored.
std::string NameAgeKey(const store::PlayerRecord& p);
// Upper-case first and last name, the age as text and the upper-case bats
// and throws letters.
std::string PersonKey(const store::PlayerRecord& p);

}  // namespace zephra::shell
