#pragma once

#include <string_view>

namespace zephra::teams {

// Leaves the open league's file `name` empty, creating it when missing.
void EmptyLeagueFile(std::string_view name);

}  // namespace zephra::teams
