#pragma once

#include <filesystem>

#include "platform/talk.h"

// The tools that correct the league's player records in place.
namespace zephra::tools::data {

// "Correct Missing Age": a player of age 0 takes his age from the season
// before (+1) or after (-1), by his exact name, then by his first initial
// and last name; "DONE!". Needs `Teams` read.
void CorrectMissingAges(const std::filesystem::path& league, platform::Talk& talk);

// "New Year Command (Age + 1)": each in-league club a season on, its
// rostered players a year older and available all year.
void AdvanceLeagueYear(const std::filesystem::path& league);

// "Correct Old Season Range Ratings": each range rating capped by the games
// played there, and kept below the primary position's.
void CorrectOldSeasonRanges(const std::filesystem::path& league);

// "Import Ratings From Previous Season": asked first; the rostered players
// take the non-zero range, arm, pivot and hold ratings of their namesakes
// in the seasons tree's "BB2009". False when answered No.
bool ImportPreviousSeasonRatings(const std::filesystem::path& league, platform::Talk& talk);

// "Correction New Created Parks Issue": the player and team records read
// and put back as they are.
void RewritePlayerAndTeamRecords(const std::filesystem::path& league);

}  // namespace zephra::tools::data
