#pragma once

#include <string>

#include "reports/analysis/matchup_state.h"
#include "store/records/players/player_record.h"

// Who a side lists as batters and pitchers, and the texts its lists show.
namespace zephra::reports {

// The minimum lists' entries: the dash line, then the minimums as numbers.
std::vector<std::string> MinPaEntries();
std::vector<std::string> MinGEntries();
std::vector<std::string> MinGSEntries();
std::vector<std::string> MinIpEntries();

// Plate appearances of his real season: at-bats, walks, hit batsmen and
// sacrifices.
int MatchupPlateAppearances(const store::PlayerRecord& p);

// The positions he played most, at most two, each with his range there
// ("SS-3 2B-4"); empty when he played none of 2..9.
std::string MatchupPositionText(const store::PlayerRecord& p);

// The position of most games, padded to two; "DH", or "PH" before 1973,
// for a player with no fielding games.
std::string PrimaryPositionText(const store::PlayerRecord& p);

// Rebuilds the side's batter or pitcher list under the choices, sorted by
// last and first name.
void BuildBatterList(MatchupAnalysis& m, int side);
void BuildPitcherList(MatchupAnalysis& m, int side);

}  // namespace zephra::reports
