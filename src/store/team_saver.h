#pragma once

namespace zephra::store {

// Writes the team loaded in side CurrentSide back to the league files: the
// team record, its sounds, every roster slot's player records and both
// manager records.
void SaveTeam();

}  // namespace zephra::store
