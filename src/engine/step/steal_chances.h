#pragma once

namespace zephra::engine {

// Each runner's chance of stealing the next base and whether he is held.
void CalcStealChances();

}  // namespace zephra::engine
