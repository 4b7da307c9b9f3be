#pragma once

#include <string>

namespace zephra::test {

// The replay season of every team and player of the open league and its
// win-loss log, as bytes: two leagues hold the same season when these agree.
std::string LeagueSeasonLines();

}  // namespace zephra::test
