#pragma once

#include <vector>

// Numbered placeholder teams for a blank league: "Team1", "T1" and on, in a
// chosen layout of leagues, divisions and teams.
namespace zephra::teams {

struct BlankTeamLayout {
  int Leagues = 2;             // 1..2
  int Divisions = 2;           // per league, 1..6
  int TeamsPerDivision = 8;    // 1..10
  int Year = 2017;
};

// Team numbers of the layout in naming order: 40 per league, 10 per
// division. Empty when two leagues have more than four divisions each, as
// their numbers would overlap or pass 80.
std::vector<int> BlankTeamNumbers(const BlankTeamLayout& layout);

// Writes the layout's teams into Teams and "Teamdata" and loads the league's
// teams again; other teams keep their records. False, with the user told
// and nothing changed, for a layout BlankTeamNumbers refuses.
bool CreateBlankTeams(const BlankTeamLayout& layout);

}  // namespace zephra::teams
