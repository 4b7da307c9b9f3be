#pragma once

#include "platform/busy_pointer.h"

// "Execute Team Tools": whole-league team edits.
namespace zephra::teams {

struct TeamToolChoices {
  bool HumanGM = false;
  bool ComputerGM = false;  // wins over HumanGM when both are chosen
  bool ReleaseAll = false;
  bool DeleteAll = false;
};

// Asks "Execute Team Tools?" and runs the chosen tools in their order,
// `busy` turned on after the user's Yes. False when the user declined.
// Failed writes throw FileError.
bool ExecuteTeamTools(const TeamToolChoices& choices, const platform::BusyPointer& busy = {});

// Every team's players go to the free-agent pool with their team ties and
// manager roles cleared; the draft's picks are forgotten and every roster
// and daily lineup emptied.
void ReleaseAllPlayersToPool();

// Every team slot is emptied and left out of the league; the schedule and
// "BBManager" end empty. Players keep their records.
void DeleteAllTeams();

}  // namespace zephra::teams
