#pragma once

namespace zephra::engine {

// Holds the starter at `CurrentSide` and `PlayerSlot` to 75 pitches should
// he come in from the bullpen: his limit for the day becomes 75 and his
// estimated count falls by as much, to at least 50, in steps of 5.
void LimitStartersInRelief();

// Once per game, after its first pitch: the limit for every starter of
// both teams who is not on the mound and could pitch more than 75.
void LimitIdleStarters();

}  // namespace zephra::engine
