#pragma once

namespace zephra::store {

// Writes the team of side `CurrentSide` back to the league files: team and
// sound records, the five player records of every roster slot and both
// manager records. A finished league game is posted first. Callers set
// `CurrentTeam` and `CurrentSide`; the side's `SideTeam` must equal the team.
void SaveTeam();

}  // namespace zephra::store
