#pragma once

#include "store/records/players/player_record.h"

// Who retires when a legacy league rolls into its next season.
namespace zephra::teams {

// A rostered player, judged by age and by his share of his team's replay
// games; `teamGames` is the team's wins + losses, `eraGames` the season
// length of the team's season. `position` is the one he is judged at (10
// for a pitcher who mostly batted).
bool RosteredPlayerRetires(const store::PlayerRecord& p, int position, int teamGames, int eraGames);
// A free agent, judged by age and by his real season's playing time.
bool FreeAgentRetires(const store::PlayerRecord& p);
// The position a rostered player is judged and listed at.
int RetirementPosition(const store::PlayerRecord& p);

// The new league's retirements: rostered players (when the roll window's box
// is ticked) and free agents leave the league (team 0) and are listed in
// "Retirements.txt". Works on the league in `NewSeasonFolder`.
void LegacyRetirePlayers();

}  // namespace zephra::teams
