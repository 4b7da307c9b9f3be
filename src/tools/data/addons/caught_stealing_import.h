#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"

// `CSImportCommand`: the league's players' times caught stealing
// from the season's caught-stealing file, matched by name and club.
namespace zephra::tools::data {

// "BB<season> Caught Stealing.csv" of the statistics folder.
std::filesystem::path CaughtStealingFile(int season);

// A caught-stealing item as read: a closing "*" or "#" dropped; as a team
// code, "NYG", "STL", "CHC" and "WSH" become "NYN", "SLN", "CHN" and "WAS".
std::string CaughtStealingItem(std::string_view item);
std::string CaughtStealingTeam(std::string_view item);

// Every row matched (or of 0 caught stealing) before "BBPLAYER" is written
// whole; an unmatched row stops the tool with "NOT FOUND IN OQS SEASON: "
// and its name, nothing written. Ends with the count of rows read.
void ImportCaughtStealing(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
