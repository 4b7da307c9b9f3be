#pragma once

#include <string>
#include <vector>

// The player database's "Teams" list and the team codes each entry passes.
namespace zephra::reports {

struct TeamList {
  std::vector<std::string> Texts;
  // The team number of each team entry (from the fourth entry on).
  std::vector<int> ListedTeams;
};

// "All Teams", the two leagues, the league's teams by city and "Free
// Agents Only". With `prefixed` the leagues read "Lg 1: ..." and the
// cities carry the season when teams of several seasons are shown.
TeamList BuildTeamList(bool prefixed);

// `TEAMlist` Click: marks in `TeamSelectFlags` the team codes entry `index`
// passes. A league's entry passes the teams, partial lines and combined
// line of that league as the league table assigns them.
void SelectTeams(const TeamList& list, int index);

}  // namespace zephra::reports
