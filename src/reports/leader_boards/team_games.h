#pragma once

#include <string_view>

#include "store/records/players/player_record.h"

namespace zephra::reports {

// The team games every leader minimum is measured against. Real (stat set
// 1): the era table's games per season of the player's league and season
// times the season-length factor. Replay: his team's wins and losses; a
// traded player's combined record (a team text longer than 2 characters)
// takes team 1's. At least 1.
double LeaderTeamGames(const store::PlayerRecord& p, int statSet, std::string_view comboText);

}  // namespace zephra::reports
