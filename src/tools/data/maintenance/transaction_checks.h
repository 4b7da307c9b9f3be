#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/talk.h"

// Two checks of the availability the transaction imports set; they change
// no league data.
namespace zephra::tools::data {

// "Transactions Check Command": each in-league club with an unplayed game,
// on each date of April 4 to August 31 (July 9 to 12 left out), with more
// than 25 available players, listed with the players whose dates lie near
// it, into "Transaction-Corrections.txt" of the program folder (returned as
// written); the count of clubs with problems told.
std::vector<std::string> CheckTransactions(const std::filesystem::path& folder, platform::Talk& talk);

// "Check For Guys With Fishy Dates": the players whose availability does
// not fit their games, into "Possible-Transaction-Issues.txt" of the league
// folder (returned as written).
std::vector<std::string> CheckDatesTestCommandRoutine(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
