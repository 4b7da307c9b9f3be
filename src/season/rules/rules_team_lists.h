#pragma once

#include <string>
#include <vector>

#include "store/records/league/league_rules_record.h"

// The two team lists of the rules window (pause teams, favourite teams):
// the league teams in order of their cities, and the flags they set.
namespace zephra::season {

enum class MarkedTeamList { Pause, Favorite };

// League teams (in-league flag 1) sorted by their 15-character city.
std::vector<int> BuildRulesTeamOrder();

// A row's text: the trimmed city, with the season year when asked.
std::string TeamRowText(int team, bool withYear);

// The list's flag byte of a team number 1..240.
std::uint8_t& TeamListFlag(store::LeagueRulesRecord& rules, MarkedTeamList kind, int team);

// Marks (255) or clears (0) a team; every team number 1..240 for the
// "Select All Teams" and "Clear Team Selection" buttons.
void MarkTeam(store::LeagueRulesRecord& rules, MarkedTeamList kind, int team, bool marked);
void MarkAllTeams(store::LeagueRulesRecord& rules, MarkedTeamList kind, bool marked);

}  // namespace zephra::season
