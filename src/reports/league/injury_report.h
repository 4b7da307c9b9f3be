#pragma once

#include <functional>
#include <string>
#include <vector>
#include "reports/team_loader.h"

// The league injury report.
namespace zephra::reports {

// `InjuryReport`: loads each league team into side 1 through `load` (the
// team load of the program, which stands above reports) and replaces the
// report file with the injured players under their count per team.
// Suspended players are not listed.
void InjuryReport(const TeamLoader& load);

// One injured player: his name, position and team; his return and injury.
struct InjuredPlayer {
  std::string Player;
  std::string Return;
};

// The injured players of team `team`, loaded in side 1, in roster order.
std::vector<InjuredPlayer> InjuredOfLoadedTeam(int team);

// The report's lines from each league team's injured players, which
// `injuredOf(team)` gives in team-number order.
std::vector<std::string> InjuryReportLines(const std::function<std::vector<InjuredPlayer>(int)>& injuredOf);

}  // namespace zephra::reports
