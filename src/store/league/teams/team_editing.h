#pragma once

#include <string>

namespace zephra::store {

// What the team-slot board and the team-creation window hand to AddTeamToSlot.
struct TeamEditing {
  int NewTeamSlot = 0;      // the chosen free team number, 0 = none chosen
  std::string NewTeamName;  // city and nickname of the new team
  bool AddingTeam = false;  // the team-information window is creating a team
};

TeamEditing& TeamEdit();

}  // namespace zephra::store
