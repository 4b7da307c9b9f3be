#pragma once

#include <vector>

#include "generator/demo_league.h"
#include "store/records/players/player_record.h"

namespace zephra::generator {

// Rates the league's players from their statistics with every default-rating
// step, in order, against the era rows they were drawn around (which it puts
// into the era table). Teams must hold the league's rosters.
void RateDemoPlayers(std::vector<store::PlayerRecord>& players, const DemoLeagueShape& shape);

}  // namespace zephra::generator
