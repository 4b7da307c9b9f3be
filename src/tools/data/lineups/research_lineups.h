#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"

// "Research DB Dailys": the daily lineups of a season before 1941 from the
// research database's lineup file, each club's batting orders by date with
// positions. The first names of the player file are corrected first; then
// every row's club codes and every batter are checked before any lineup
// is emptied, so a stop or a No leaves the clubs' lineups as they were.
namespace zephra::tools::data {

// False when nothing was imported (a later season, a No, a stop).
bool ImportResearchDailyLineups(const std::filesystem::path& league, platform::Talk& talk);

// "Lineups Pre 1901.csv" up to 1900, else "Lineups 1901 thru 1940.csv".
std::string ResearchLineupFileName(int season);

}  // namespace zephra::tools::data
