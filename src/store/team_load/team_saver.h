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

// Writes what a one-time manager step of a team load changed at once: the
// manager record (with the lineup record when `bothRecords`) and the player
// records of the side's roster, which hold the players' share of the
// manager settings. So a step's stamp never reaches the file without the
// values it stands for, even when the side is not saved afterwards.
void WriteManagerStepAtLoad(bool bothRecords);

}  // namespace zephra::store
