#pragma once

#include <filesystem>

#include "platform/talk.h"

// The second statistics feed's six yearly exports (players, batting,
// pitching, both splits, fielding) rebuilt into the league's player
// files: one record per player and team, a season-total record ("TOT") for
// a traded player, placed with the clubs by team code and rated.
namespace zephra::tools::data {

// The export of one kind for the year: prefix + year + ".csv" in the feed's
// input folder.
std::filesystem::path SecondFeedFile(const char* prefix, int year);

// Asks first; No changes nothing. Every team code is checked against the
// league's clubs before anything is written: a code no club carries stops
// the tool with the code and " Missing!". Missing exports stop it too.
void ImportSecondFeed(const std::filesystem::path& league, platform::Talk& talk, int year);

}  // namespace zephra::tools::data
