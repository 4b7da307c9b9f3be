#pragma once

#include <filesystem>

#include "platform/talk.h"

// "Create FREE AGENTS": the league's free agents built again from
// scratch, then the league-wide default ratings.
namespace zephra::tools::data {

// Asks first (No changes nothing). Wipes every free agent and every record
// of team 0 to a blank record, gives each player whose first stint is on a
// club 1..80 in the league and who has further stints one new free agent
// appended to the file, summing them, with the home park of his busiest
// stint, and rates the whole league again. Ends with "Done:", the count
// with its leading blank, and " Free Agents Created!".
void CreateFreeAgentsCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
