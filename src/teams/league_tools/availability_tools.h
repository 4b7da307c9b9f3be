#pragma once

#include "platform/busy_pointer.h"

// "Execute Availability Tools": values, active flags, availability dates
// and daily lineups of the whole league.
namespace zephra::teams {

struct AvailabilityChoices {
  bool ResetValues = false;
  bool ActivateAll = false;
  bool AvailableAllYear = false;
  bool ClearInactivePeriods = false;
  bool ClearDailyLineups = false;
};

// Asks "Execute Player Availability Tools?" and runs the chosen tools in
// their order, `busy` turned on after the user's Yes. False when the user
// declined. Failed writes throw FileError.
bool ExecuteAvailabilityTools(const AvailabilityChoices& choices, const platform::BusyPointer& busy = {});

// Every daily-lineup entry of every team of the open league emptied, in
// memory and in its "BBManager".
void ClearAllDailyLineups();

}  // namespace zephra::teams
