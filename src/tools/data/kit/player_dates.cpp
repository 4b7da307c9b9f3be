/*
 * Resets groups of fields on a player record in memory; saving the record is left to the caller.
 * The all-year reset is the active dates and the cleared inactive periods applied together.
 */
#include "tools/data/kit/player_dates.h"

namespace zephra::tools::data {

void MakeActiveAllYear(store::PlayerRecord& p) {
  p.AvailableFromMonth = 1;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 12;
  p.AvailableToDay = 31;
}

void ClearInactivePeriods(store::PlayerRecord& p) {
  p.InactiveFromMonth = {};
  p.InactiveFromDay = {};
  p.InactiveToMonth = {};
  p.InactiveToDay = {};
}

void MakeAvailableAllYear(store::PlayerRecord& p) {
  MakeActiveAllYear(p);
  ClearInactivePeriods(p);
}

void ClearPreviousTeamReferences(store::PlayerRecord& p) {
  p.OriginalTeam = "";
  p.OriginalTeamMarker = 99;
  p.DraftRound = 0;
  p.PreviousTeam = "";
  p.TradedFlag = 0;
}

}  // namespace zephra::tools::data
