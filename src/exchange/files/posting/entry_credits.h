#pragma once

#include "exchange/files/posting/player_credits.h"

// The credits of one matched box entry, by kind of game.
namespace zephra::exchange::files {

struct EntryToCredit {
  int Side = 0;
  int Slot = 0;  // roster slot 1..100
  int K = 0;     // box entry 1..50 of the tables
  int OpponentTeam = 0;
};

// False when the entry fails the plausibility test and is not credited.
bool CreditRegularEntry(const EntryToCredit& e, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text,
                        const CreditGame& game);

void CreditPlayoffEntry(const EntryToCredit& e, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text);

// The per-opponent tables of a regular game's entry.
void CreditOpponentTables(const EntryToCredit& e, const postgame::BoxGameLines& lines);

}  // namespace zephra::exchange::files
