#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/talk.h"

// The tools that check, clear or rebuild the stored lineups of every
// in-league club of the league (1..80, then 201..240).
namespace zephra::tools::data {

// "Check DAILY Lineups": per club and position 1..9, the starts its daily
// lineups give its own players against its real games, into "ZVQ.txt"
// (returned as written) and shown as a "DATA" report; the schedule is read
// afresh. Needs `Teams` read.
std::vector<std::string> CheckDailyLineups(const std::filesystem::path& league);

// Every daily-lineup entry of every in-league club emptied.
void ClearDailys(const std::filesystem::path& league);

// "Clear All Daily, Set All Active": `ClearDailys`, then every rostered
// player of clubs 1..80 active all year with no inactive period; "DONE!".
void ClearAllDailyLineups(const std::filesystem::path& league, platform::Talk& talk);

// "Create Saved Lineups": asked first under the stop sign; each club's
// saved lineups rebuilt by the lineup builder (1 against left-handers, 6
// against right-handers, the rest emptied); "Lineups DONE!". False when
// answered No.
bool CreateSavedLineups(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
