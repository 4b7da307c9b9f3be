#pragma once

#include <string>
#include <vector>

// The lists of the player game log window: the league's clubs and a club's
// players.
namespace zephra::season {

// The team numbers whose team is in the league, by the stored city.
std::vector<int> GameLogTeams();

// The roster slots of side 1 holding players of `team` (or of its +100
// form), by last name and then first name as stored.
std::vector<int> GameLogPlayerSlots(int team);

// A player list entry: last name, a comma and first name.
std::string GameLogPlayerEntry(int slot);

}  // namespace zephra::season
