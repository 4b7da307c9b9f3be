#pragma once

#include <string_view>

#include "game/parts/league_files/game_injuries.h"
#include "store/records/players/player_record.h"

namespace zephra::postgame {

// The player's position in the injury history: "P" for a pitcher (games
// pitched at least his games in the real season), else the abbreviation of
// the position he played most, the lowest on a tie, "DH" with none.
std::string_view InjuryHistoryPosition(const store::PlayerRecord& p);

// The month's abbreviation ("Jan".."Dec"); empty for a month outside 1..12.
std::string_view MonthAbbreviation(int month);

// The history line of the player at `CurrentSide` and `PlayerSlot`: the
// game's date, his team's city, his name and position, the cause and the
// injury, and its length with the return date (or "Temporary" while he is
// still in the game, "Game" once he has left it).
game::InjuryHistoryLine BuildInjuryHistoryLine();

// Records the player's injury in the league's history and keeps the line
// for the box score (the first eight of a game). The line reaches the file
// when the game is posted (`WritePendingInjuryHistory`), or at once when
// the lines waiting fill their buffer.
void WriteInjuryHistory();

// Appends the lines waiting to the league's injury history, creating it
// when missing. A failed write is told; the lines are dropped.
void WritePendingInjuryHistory();

}  // namespace zephra::postgame
