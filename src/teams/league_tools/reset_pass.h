#pragma once

#include "platform/busy_pointer.h"
#include "teams/stat_resets.h"

// "Begin Reset": the league reset tools' one pass over the open league.
namespace zephra::teams {

struct ResetChoices {
  bool OriginalActive = false;     // "Set All Players To Original Active\Inactive Status"
  bool ZeroStatistics = false;     // "Set Statistics To Zero"
  bool AddToEncyclopedia = false;  // before zeroing
  bool LeagueRecords = false;
  bool AllTimeRecords = false;
  bool DeleteInjuries = false;
  int RestDays = 0;  // 0..5
  bool ClearPreviousTeams = false;
  bool ActivateAll = false;
  bool PreSeasonInjuries = false;  // only when the league does not use transaction dates
  bool OpeningDayRosters = false;  // likewise
};

// Whether the pre-season injuries and opening-day rosters may run: not in
// a league that uses transaction dates.
bool PreSeasonStepsAllowed();

// Asks "Reset League?" and runs the chosen resets in their fixed order; the
// league files of every pass ("BbTop", "BBTICKER", "BBInjuryHistory.txt",
// "BbLeaders") are always emptied. The league is opened again and the user
// told "Reset Complete!". `busy` is turned on once the user agreed and off
// before that message, so neither shows under it. False when the user
// declined. Failed writes throw FileError.
bool BeginReset(const ResetChoices& choices, const ResetProgress& progress, const platform::BusyPointer& busy = {});

}  // namespace zephra::teams
