#pragma once

#include <cstdint>

namespace zephra::store {

// Rises each time LeaguePlayers is read anew or a player record is written
// (ReadLeaguePlayers, WriteLeaguePlayers, WritePlayer), so what is worked out
// from a player can be kept until he changes.
std::uint64_t PlayerWriteGeneration();

}  // namespace zephra::store
