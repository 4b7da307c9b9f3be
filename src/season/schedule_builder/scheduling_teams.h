#pragma once

#include <string>

#include "store/records/indexed_array.h"

namespace zephra::season {

// What building and editing a schedule reads of one team of the league.
struct SchedulingTeam {
  bool InLeague = false;
  std::string City;          // trimmed
  std::string Abbreviation;  // trimmed
  int HomePark = 0;
};

// Team numbers 1..240; numbers that are not teams stay out of the league.
using SchedulingTeams = store::Array1<SchedulingTeam, 1, 240>;

// The open league's teams, read from the team table.
SchedulingTeams GatherSchedulingTeams();

}  // namespace zephra::season
