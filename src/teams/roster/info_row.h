#pragma once

#include <array>
#include <string>

#include "store/records/players/player_record.h"

// The "Info" view's columns of a roster grid row, and the primary position
// that the player card and the view share.
namespace zephra::teams {

// Position 1..9 with the most real (stat set 1) fielding games, the first on
// a tie; 10 (designated hitter) without fielding games.
int PrimaryPosition(const store::PlayerRecord& player);

// The position shown in the Info view: "DH" is "PH" before 1973, and "PR"
// for a later designated hitter without season at-bats and with more than 10
// real steals.
std::string InfoPositionText(int position, int season, int seasonAtBats, int realSteals);

// Innings from outs as whole innings and outs in tenths ("45.2"); empty for 0.
std::string InfoInningsText(int outs);

// The injury column: return date and injury name, "No" without one, and the
// rest marks for a return month above 98 ("Rest?") or 102 ("Rest!").
std::string InjuryCellText(int returnMonth, int returnDay, int injuryKind);

// Columns 3..18 of the Info row of the player at (`CurrentSide`,
// `PlayerSlot`); entries 0..2 stay empty.
std::array<std::string, 19> FillInfoTabRow();

}  // namespace zephra::teams
