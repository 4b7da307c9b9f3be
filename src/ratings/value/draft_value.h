#pragma once

#include "store/records/players/player_record.h"

namespace zephra::ratings {

// Caps the player's potential count by his age, in his record.
void CapPotentialByAge(store::PlayerRecord& player);

// The prospect value 0..2500 that mixes his present value (final salary)
// with his remaining potential; 0 past age 32. isPitcher: his primary
// position is pitcher.
double ProspectValue(const store::PlayerRecord& player, int salary, bool isPitcher);

}  // namespace zephra::ratings
