#pragma once

#include <array>
#include <span>

#include "platform/talk.h"
#include "tools/data/seasons/historical_teams.h"

// The historical season import: season folders of the old major leagues
// other than the National and American Leagues, from the historical
// database's tables and one schedule text per season.
namespace zephra::tools::data {

// The seasons the button builds, in the order it builds them.
extern const std::array<HistoricalSeason, 14> kHistoricalSeasons;

// Reads the tables of the historical database's input folder, asks "Create
// Seasons?" and builds each season folder in turn; ends with the last
// folder and its player count. On No nothing is written. Missing input
// files stop the tool before its first write.
void ImportHistoricalSeasons(platform::Talk& talk, std::span<const HistoricalSeason> seasons);

}  // namespace zephra::tools::data
