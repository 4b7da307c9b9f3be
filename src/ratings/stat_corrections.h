#pragma once

#include <string_view>

// Built-in corrections applied to teams and players as they load, and the
// split estimate of season totals.
namespace zephra::ratings {

// The player at (`CurrentSide`, `PlayerSlot`).
void ApplyPlayerDataCorrections();
void EstimateBatterSplits();
// `CurrentTeam` on side `CurrentSide`.
void ApplyTeamSeasonCorrections();
// The home park for a player named "First Last" with the given key, 0 = none.
int CorrectPlayerHomePark(std::string_view playerName, int yearKey);

}  // namespace zephra::ratings
