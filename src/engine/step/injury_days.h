#pragma once

namespace zephra::engine {

// The length of an injury and the day the player is back.
struct InjuryLength {
  int Days = 0;
  int ReturnMonth = 0;
  int ReturnDay = 0;
};

// The injury of the player at (side, slot) starting today: 1.2 times the
// length prepared for him, at most the league's maximum; his return on a
// calendar of 30.5-day months, never today or earlier, within month 12 and
// days 1..30. Clears his suspension mark: the absence is an injury.
InjuryLength CalcInjuryDays(int side, int slot);

}  // namespace zephra::engine
