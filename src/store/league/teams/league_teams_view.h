#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "store/records/indexed_array.h"

namespace zephra::store {

// What the league tables need to know of one team of the league team table.
struct TeamFacts {
  int Season = 0;
  bool InLeague = false;
  std::string Abbreviation;
  std::string City;
};

// A snapshot of the league's teams (1..80 and 201..240) as the openers and
// loaders of the league tables read them.
struct LeagueTeamsView {
  Array1<TeamFacts, 1, 240> Teams;
  int SideOneTeam = 0;
  // Time-zone index 0..3, east to west, of a home team.
  std::function<int(int)> TimeZoneOf = [](int) { return 0; };

  // The season of a team number; 0 for anything that is not a team.
  int Season(int team) const { return Teams.Contains(team) ? Teams[team].Season : 0; }
  bool InLeague(int team) const { return Teams.Contains(team) && Teams[team].InLeague; }
  // The season of the lowest-numbered team 1..last whose in-league flag is
  // set, or 0 when there is none.
  int FirstInLeagueSeason(int last) const;
};

// Services of the league team table and the managers' records.
TeamFacts LeagueTeamFacts(int team);
void SetLeagueTeamAbbreviation(int team, std::string_view abbreviation);
int SideTeamNumber(int side);
// The home team's time-zone index 0..3; its manager record is given a valid
// time zone and written first when it has none; 0 for a number that is not
// a team.
int HomeTeamTimeZone(int team);

// The view of the open league, read from the team table.
LeagueTeamsView GatherLeagueTeams();

}  // namespace zephra::store
