#pragma once

#include <filesystem>

// The league's player files read whole into LeaguePlayers (and
// LeaguePlayers2) the way the tools count them (record_count.h).
namespace zephra::tools::data {

// Fills LeaguePlayers from "BBPLAYER" of the folder and sets
// LeaguePlayerCount, LeaguePlayers2 left empty to be read; returns the
// count.
int ReadToolPlayers(const std::filesystem::path& leagueFolder);

// Fills LeaguePlayers2 from "BBPLAYER2" for records 1..LeaguePlayerCount.
void ReadToolPlayers2(const std::filesystem::path& leagueFolder);

// Every record of the folder's "BBPLAYER" passed through the first-name
// corrections and written back in place.
void CorrectFirstNamesInFile(const std::filesystem::path& leagueFolder);

}  // namespace zephra::tools::data
