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
// Pitcher `PlayerSlot` of `LeaguePlayers`: his real-season splits and
// earned runs estimated from his totals.
void EstimatePitcherSplits();
// The 2022 real salaries of the league's players, once per league.
void CorrectRealSalaries2022();

}  // namespace zephra::ratings
