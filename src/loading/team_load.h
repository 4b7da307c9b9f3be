#pragma once

#include <filesystem>

namespace zephra::loading {

// Loads team `team` from the files of a league folder into side `side`
// (1..4): its team, sound, manager and lineup records into the league team
// tables and its players into the side tables, with every repair, one-time
// upgrade, availability decision and load-time derivation. The side holds
// the team afterwards (`SideTeam(side)`); the cursor's team and side are the
// caller's again. A team number outside the league, or the photo window on
// screen, loads nothing. Most repairs stay in memory until `SaveTeam`; a few
// records are written at once, to the same folder. Failed writes throw
// FileError.
void LoadTeam(const std::filesystem::path& leagueFolder, int team, int side);
// The same from the open league's folder, checked first.
void LoadTeam(int team, int side);

// Writes the team side `side` holds back to the files of a league folder:
// team and sound records, the five player records of every roster slot and
// both manager records. A finished league game is posted first.
void SaveTeam(const std::filesystem::path& leagueFolder, int side);
// The same into the open league's folder.
void SaveTeam(int side);

}  // namespace zephra::loading
