#pragma once

namespace zephra::store {

// Writes the team of side `CurrentSide` back to the league files: team and
// sound records, the five player records of every roster slot and both
// manager records. A finished league game is posted first. Callers set
// `CurrentTeam` and `CurrentSide`; the side's `SideTeam` must equal the team.
void SaveTeam();

// Writes the side as SaveTeam does but posts no game: for a team changed
// while it loads, before its game is played.
void SaveTeamAtLoad();

}  // namespace zephra::store
