#pragma once

#include <filesystem>

namespace zephra::loading {

// Loads team `CurrentTeam` from the files of a league folder into side
// `CurrentSide` (1..4): its team, sound, manager and lineup records into the
// league team tables and its players into the side tables, with every
// repair, one-time upgrade, availability decision and load-time derivation.
// Callers set `CurrentTeam`, `CurrentSide` and `SideTeam(CurrentSide)` first.
// A team number outside the league, or the photo window on screen, loads
// nothing. Most repairs stay in memory until `SaveTeam`; a few records are
// written at once, to the same folder. Failed writes throw FileError.
void LoadTeam(const std::filesystem::path& leagueFolder);
// The same from the open league's folder, checked first.
void LoadTeam();

// Writes the team of side `CurrentSide` back to the league files: team and
// sound records, the five player records of every roster slot and both
// manager records. A finished league game is posted first. Callers set
// `CurrentTeam` and `CurrentSide`; the side's `SideTeam` must equal the team.
void SaveTeam();

}  // namespace zephra::loading
