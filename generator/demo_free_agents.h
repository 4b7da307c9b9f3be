#pragma once

#include <vector>

#include "generator/demo_league.h"
#include "generator/demo_names.h"
#include "store/records/players/player_record.h"

// The demo league's free agents: last season's players whom no club has
// signed, the draft's pool.
namespace zephra::generator {

// The shape's `FreeAgents` players, numbered on from `firstPlayerNumber`,
// kept as a released player is (team number 99, on no roster, the club he
// left named). Each played the season for a club, the leagues in turn: he
// has its league, home park and abbreviation and a line drawn around its
// league's rates. Their draws
// are their own (SeparateDraws), so the rest of the shipped data draws as
// it would without them.
std::vector<store::PlayerRecord> MakeFreeAgents(const DemoLeagueShape& shape, NameDrawer& names,
                                                int firstPlayerNumber);

}  // namespace zephra::generator
