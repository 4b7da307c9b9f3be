#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"

// The daily lineups of a current season from the two statistics feeds'
// lineup exports. Each reads its whole file before it changes anything.
namespace zephra::tools::data {

// "LOAD DAILYS": "lineups_mlb.csv" of the league folder, one record per club
// and game with ten entries (spot 10 the starting pitcher); each club's
// entries of months 3..10 are emptied and refilled, a player found by his
// first and last name run together, case kept. "Done With Daily Lineups!".
void ImportFirstFeedDailyLineups(const std::filesystem::path& league, platform::Talk& talk);

// "Daily Lineups + RENAME SCHEDULE!": the second feed's
// "Lineups_<year>.csv", one row per player and game: a new schedule of the
// games it names, then every daily lineup emptied and refilled. A club
// nickname it does not know stops it first with "Missing:" and the name.
void ImportSecondFeedDailyLineups(const std::filesystem::path& league, platform::Talk& talk);

std::string SecondFeedLineupFileName(int season);

}  // namespace zephra::tools::data
