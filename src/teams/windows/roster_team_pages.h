#pragma once

#include <vector>

// The roster screen's "Team", "Team History" and "Box" tabs.
namespace zephra::teams {

class BBROSTER;

// `BBROSTER.DisplayTeamTab`: the leader grids, the team figures and the
// roster count line of the side's team.
void ShowTeamTab(BBROSTER& window);

// `DisplayTeamHistory`: the encyclopedia's seasons of the franchise.
void ShowTeamHistory(BBROSTER& window);

// `BBROSTER.DisplayGames`: the team's played and unplayed games.
void ShowTeamGames(BBROSTER& window);

// `BBROSTER.ViewBoxScore`: the box score of the selected played game as a
// report; the roster's team is loaded again on side 1 afterwards.
void ViewBoxScore(BBROSTER& window);

// The played games at the top of the "Box" tab's `BoxList`.
int PlayedGameCount(BBROSTER& window);

}  // namespace zephra::teams
