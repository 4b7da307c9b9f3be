#pragma once

#include <string>

#include "platform/busy_pointer.h"

// The legacy roll: the open league, its season finished, becomes a new
// league folder for its next season. The choices are in `Legacy()`.
namespace zephra::teams {

// What the roll window shows on each activation.
struct LegacyRollChecks {
  bool RealRookiesAvailable = true;
  std::string RealRookiesTip;
  std::string RealRookiesCaption;  // empty when the historical file is missing
  bool HistoricalFileMissing = false;
  bool SeasonNotFinished = false;
};

// The checks of the open league: one season for every team, one before the
// edition's, a historical file of more than 100 records (told when missing;
// never created) and an unplayed game left.
LegacyRollChecks CheckLegacyRoll();

// The whole roll after its three questions; false when a question was
// answered No (nothing was written then). The new league is open afterwards.
// `busy` is turned on after the last question's Yes and off before "Your
// New Season Is Ready!".
bool RollLegacyLeague(bool seasonNotFinished, const platform::BusyPointer& busy = {});

// The ten league files copied from `LeagueFolder` into `NewSeasonFolder`; a
// file that cannot be copied is skipped.
void CreateLegacyFolders();
// The players of several teams in one season merged (the new league).
void LegacyRemovePartials();
// Every daily lineup of the open league's manager records emptied.
void ClearLegacyDailyLineups();

}  // namespace zephra::teams
