#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/talk.h"

// "Old Daily Lineups": the daily lineups of an old season from its lineup
// text "LUF-<year>.txt", game by game: both clubs' batting orders with
// positions and their starting pitchers at spot 10. The whole text is read
// first; a club text it cannot place stops it with nothing changed. Then
// every daily lineup of the league is emptied and refilled, each club
// loaded and saved once, and the rules switch to daily lineups and
// transaction dates without multi-game injuries.
namespace zephra::tools::data {

// Returns the number of games read.
int ImportOldDailyLineups(const std::filesystem::path& league, platform::Talk& talk);

std::string OldLineupFileName(int season);

// The league (1 or 2) a club text of the lineup texts belongs to after its
// "[AL]"/"[NL]" mark and its code are dealt with; 0 when it names none.
int LineupTextLeague(std::string_view clubText);

}  // namespace zephra::tools::data
