#pragma once

#include <array>
#include <string>

// The ten team slots of a division and the names its lists show.
namespace zephra::teams {

// Division d's slots in number order: 10d - 9 .. 10d for d up to 8, and
// 201 .. 240 in tens for divisions 9..12.
std::array<int, 10> DivisionSlots(int division);

// The lowest open slot of the division; 0 when it is full.
int LowestOpenSlot(int division);
int OpenSlotCount(int division);
// Slots in use in the whole league.
int TeamsInUse();

// The right-trimmed name of league row 1 or 2 from the rules.
std::string LeagueRowName(int row);

}  // namespace zephra::teams
