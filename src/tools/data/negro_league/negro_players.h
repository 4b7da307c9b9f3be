#pragma once

#include <string>
#include <vector>

#include "tools/data/negro_league/negro_season.h"

// The Negro league season's players, built in LeaguePlayers and
// LeaguePlayers2 by player number from 1.
namespace zephra::tools::data {

// A player per batting row of the season with a people row; then the
// pitching and fielding rows on the player of their person and team code,
// a pitching row without one making a new player.
void MakeNegroPlayers(const NegroSeasonFiles& files, int season);

// Each player on the in-league club of his team code (1..80), in the lowest
// empty slot of its roster; a code no club carries leaves him team 99, and
// so does a full roster, which names him in offRoster. The team records are
// written to "Teamdata".
void PlaceNegroPlayers(std::vector<std::string>& offRoster);

// Active all year without inactive periods, the season totals as the lines
// against left-handers, usage targets at the totals.
void SetNegroPlayerLines();

// The league's chances per game at each position from the rostered players
// of five games or more there.
void FillNegroFieldingNorms();

}  // namespace zephra::tools::data
