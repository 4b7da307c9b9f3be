#pragma once

#include <array>

// The players a side could still bring in: position players who could
// pinch-hit (the bench) and relievers (the bullpen), at most ten each. When
// more qualify, a minimum of real playing time rises until ten or fewer do.
namespace zephra::gamescreen {

struct ListedPlayers {
  std::array<int, 10> Slots{};  // roster slots, in list order
  int Count = 0;
};

// Neither in the game nor used up in it: not in the field or the batting
// order, on the side's active roster, no pitch thrown, not the current
// pitcher, no appearance and no entry.
bool StillAvailable(int side, int slot);

// Sorted by the bats letter, then last and first name.
ListedPlayers BenchList(int side);
// Sorted by the throws letter, then last and first name.
ListedPlayers BullpenList(int side);

}  // namespace zephra::gamescreen
