#pragma once

#include <string>

namespace zephra::store {

// The name a park is shown under for a home team's season: its record's
// name, or for two parks an earlier name in the seasons it was known by
// it. Empty for a number that is no park.
std::string ParkDisplayName(int park, int homeSeason);

}  // namespace zephra::store
