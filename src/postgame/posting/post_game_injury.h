#pragma once

#include <string>

#include "store/records/player_record.h"

namespace zephra::postgame {

// Now and then a player who took part in the game turns out hurt after it:
// the draws pick one candidate; when he is hurt for more than a day his
// return date is stored, the game's injury notes name him and a line goes
// to the league's injury history.
void DrawPostGameInjury();

// The player's position in the injury history: "P" for a pitcher (games
// pitched at least his games in the real season), else the abbreviation of
// the position he played most, the lowest on a tie, "DH" with none.
std::string InjuryHistoryPosition(const store::PlayerRecord& p);

}  // namespace zephra::postgame
