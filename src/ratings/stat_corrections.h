#pragma once

#include <string_view>

// Built-in corrections applied to teams and players as they load, and the
// split estimate of season totals.
namespace zephra::ratings {

// The player at (`CurrentSide`, `PlayerSlot`), the club being `CurrentTeam`:
// the entry table, then the main table (`ApplyKeyedPlayerFixes`), which
// ends with the season, full-name and club-keyed tables.
void ApplyPlayerDataCorrections();
void ApplyKeyedPlayerFixes();
void ApplySeasonPlayerFixes();
// The 1979 catcher at the cursors: his listed passed balls and the rating
// they give.
void CorrectCatcherPassedBalls1979();
void ApplyFullNameFixes();
// The player at the cursors bats "S" when his key ("Last First") is one of
// the program folder's switch hitters.
void ApplySwitchHitterList();
void ApplyTeamPlayerFixes();
// The player at (`CurrentSide`, `PlayerSlot`): first and last names put
// right, a team number of no league team cleared, the 1920 fix.
void CorrectPlayerFirstNames();
// The player at (`CurrentSide`, `PlayerSlot`): his real-season rows against
// each hand, as batter and against him as pitcher, divided anew from his
// totals; his at-bats against (and an implausible batters faced) rebuilt.
void EstimateBatterSplits();
// The scratch player, side 1 slot 1: his real-season rows against each
// hand divided from his totals by shares that move with his season, his
// at-bats against rebuilt, and both power ratings from the new rows.
// Leaves StatSet at 1 and EraLeague at the league rated against.
void EstimateBatterSplitsByEra();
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
