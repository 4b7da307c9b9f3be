#pragma once

#include <filesystem>

namespace zephra::store {

// The record steps of the team save (loading/team_load.h runs them), each on
// the team `CurrentTeam` of side `CurrentSide`, writing the league folder
// given.

// Whether the side may be written now: never during an exhibition or once
// the game is over on screen, and only for the team the side holds.
bool SideMayBeWritten();
// A trailing "*" of the city made "x", the game's earned runs capped, the
// save stamp set.
void PrepareSideForSave();
// The team and sound records.
void WriteSideTeamRecords(const std::filesystem::path& folder);
// The "BBPLAYER" record of every roster slot.
void WriteSidePlayers(const std::filesystem::path& folder);
// The other player records of every roster slot and both manager records.
void WriteSideRest(const std::filesystem::path& folder);

// Writes what a one-time manager step of a team load changed at once: the
// manager record (with the lineup record when `bothRecords`) and the player
// records of the side's roster, which hold the players' share of the
// manager settings. So a step's stamp never reaches the file without the
// values it stands for, even when the side is not saved afterwards. In an
// exhibition nothing is written.
void WriteManagerStepAtLoad(bool bothRecords, const std::filesystem::path& folder);

}  // namespace zephra::store
