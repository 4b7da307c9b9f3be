#pragma once

#include <functional>

#include "gamescreen/substitutions/substitution_state.h"
#include "store/records/players/player_record.h"

// The card for a player of the league player file, as the opening screen,
// leader board, search and draft open it.
namespace zephra::teams {

// Copies player `player`'s four records from the league's files into side
// 1, slot 1 with his rating, salary and value (in memory only); a number
// past the files' records (a traded player's combined line) keeps the
// records in memory, with no playoff line and no lines against opponents. `prepare`, when given, mends
// the league copy once read, before the side copy and his value are taken
// from it. Sets the card's options to `options` for that slot, runs `show`
// and clears the options afterwards. False, with nothing shown, for a
// number the league's players do not hold.
bool ShowLeaguePlayerCard(int player, gamescreen::PlayerWindowRequest options, const std::function<void()>& show,
                          void (*prepare)(store::PlayerRecord&) = nullptr);

// The home park some 2010 players carry wrongly (park 158), from the
// built-in table, on a copy about to be shown.
void CorrectShownHomePark(store::PlayerRecord& p);

// Gives the copy in side 1, slot 1 his signature pitch when its pitch code
// lies outside 100..150 and a fastball speed when its speed lies outside
// 50..100, as a player never loaded with a team may hold; the file is not
// written.
void WorkOutShownPitches();

}  // namespace zephra::teams
