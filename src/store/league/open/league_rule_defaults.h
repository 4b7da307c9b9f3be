#pragma once

#include <string>

#include "store/records/league/league_rules_record.h"

namespace zephra::store {

// What the rule defaults read besides the record itself.
struct RulesContext {
  int SeasonOfTeam1 = 0;        // season year of team number 1
  int SeasonOfSide1 = 0;        // season year of the team on side 1
  int FirstInLeagueSeason = 0;  // season of the lowest-numbered team 1..80 in the league, 0 if none
  int EraSeasonGames = 0;       // games per season of league 1 in team 1's season, 0 if unknown
  int CurrentEncyclopedia = 0;  // the setup's encyclopedia, for leagues that never stored one
  int EditionYear = 0;
  std::string LeagueFolder;  // the league folder as text, for the projection-league rules
};

// Brings a rules record up to date and within its limits: applies once the
// defaults of every group whose marker is not yet set, and every time the
// clamps that keep options inside their lists. A league opened from disk and
// rules received from an internet peer both go through here.
void ApplyRuleDefaults(LeagueRulesRecord& rules, const RulesContext& context);

}  // namespace zephra::store
