#pragma once

#include <span>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The roll's last pass over the new league's players and its rookie report.
namespace zephra::teams {

// A year on for everybody but the pool's rookies (tagged "R" from now on),
// errors held to the era's limits, games at least those at his position,
// available all season with no inactive periods or injury.
void LastPassPlayer(store::PlayerRecord& p);

// "Innings" as whole innings, ".", the outs left over: 46 outs give "15.1".
std::string LegacyInningsText(int outs);

// The lines of "Rookies.txt": the heading, then the pool's rookies tagged
// "R" by position group and falling playing time (at most 1000).
std::vector<std::string> RookieReportLines(std::span<const store::PlayerRecord> players);

}  // namespace zephra::teams
