#pragma once

// The league's team count as the computer scheduler last took it, opening
// or building a season; a league load sets it back to 0 until the
// scheduler counts again.
namespace zephra::season {

int& InLeagueTeamCount();

// Counts the teams 1..80 and 201..240 in the league into InLeagueTeamCount.
void CountInLeagueTeams();

}  // namespace zephra::season
