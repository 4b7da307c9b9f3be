#pragma once

#include <filesystem>

#include "platform/talk.h"

// Two rewrites of the league's counting statistics: a short season
// scaled to 162 games, and sacrifice hits and flies estimated from the
// other counts.
namespace zephra::tools::data {

// "162 Game Extrapolate": refused with team 1's city and " already
// updated! " when its real games are 151 or more; otherwise asked, then
// each player's real lines scaled by 162 over his club's real games (2.7
// for a player of no club; a club without games keeps its counts), the
// clubs' real records scaled to 162, the daily lineups cleared and the
// rules set to 162 games without daily lineups or transaction dates;
// "162 done!". False when refused or answered No. Needs the league open.
bool ExtrapolateTo162Games(const std::filesystem::path& league, platform::Talk& talk);

// "Create SH and SF Stats": asked first; each player's real split lines,
// as batter and against him, get sacrifice flies and hits estimated from
// their hits, doubles and home runs, and his real totals their sums;
// "DONE!". False when answered No.
bool EstimateSacrifices(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
