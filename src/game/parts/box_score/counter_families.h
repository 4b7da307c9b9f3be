#pragma once

namespace zephra::game {

// The box score stores a player's game counters in four families; counter k
// of a family is one of the game tables, in the order of a batting line for
// the two batting families (at-bats, home runs, triples, doubles, hits,
// walks, strikeouts, runs batted in, then four counters no game table keeps).
enum class CounterFamily { TwoOutRisp, PinchHit, GameEvent, Situation };

// Counters in the family: 12, 12, 6 and 12.
int FamilySize(CounterFamily family);

// Counter k (1..FamilySize) of the player at (side 1..2, slot 1..100) in the
// game in progress; 0 for a counter no table keeps.
int FamilyCounter(CounterFamily family, int side, int slot, int k);
// Sets that counter; a counter no table keeps is left alone.
void SetFamilyCounter(CounterFamily family, int side, int slot, int k, int value);

}  // namespace zephra::game
