#pragma once

namespace zephra::store {

// Fills the default wall tables of the current park.
void SetDefaultParkWalls();

}  // namespace zephra::store
