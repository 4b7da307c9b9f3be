/*
 * Runs the chosen upkeep tools on the open league, one after another, once the user has agreed.
 * The value reset rates the players through the in-memory table and then writes that table over
 * the player file. The date tools change the player file record by record, and the lineup tool
 * goes team by team through the manager file.
 */
#include "teams/league_tools/availability_tools.h"

#include "platform/dialogs.h"
#include "ratings/ratings.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/records/record_pass.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/setup/folders_state.h"
#include "teams/league_tools/league_passes.h"
#include "teams/league_tools/player_upkeep.h"

namespace zephra::teams {

namespace {

constexpr int kScratchSide = 3;

// The valuation may repair a record; the repaired records are written back.
void ResetValues() {
  const CursorsKept cursors;
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& table = store::PlayerTables();
  // The valuation takes no arguments and finds its player through the shared cursor, so side, slot
  // and stat set are set before the call. On this side the slot holds the league player number n,
  // not a roster position.
  store::Cursor().CurrentSide = kScratchSide;
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::Cursor().PlayerSlot = n;
    store::Cursor().StatSet = 1;
    ratings::SetRatingSalaryWAR();
  }
  store::RecordPass players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  store::PlayerRecord old;
  // What is read into old is not used. Next runs once before each WriteBack so that table entry n
  // lands on record n.
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    players.Next(old);
    players.WriteBack(table.LeaguePlayers(n));
  }
}

void ClearInactivePeriods(store::PlayerRecord& p) {
  p.InactiveFromMonth = {};
  p.InactiveFromDay = {};
  p.InactiveToMonth = {};
  p.InactiveToDay = {};
}

}  // namespace

void ClearAllDailyLineups() {
  store::RecordFile managers(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
  for (int team : store::kTeamNumbers) {
    store::ManagerRecord& manager = store::Managers(team);
    store::TeamLineupRecord& lineups = store::TeamLineups(team);
    // Clearing needs both of a team's records at once, so the update of the lineup record runs
    // inside the update of the manager record.
    store::UpdateRecord(managers, team, manager, [&](store::ManagerRecord& m) {
      store::UpdateRecord(managers, team + store::kLineupRecordOffset, lineups,
                          [&](store::TeamLineupRecord& l) { ClearDailyLineupEntries(m, l); });
    });
  }
}

bool ExecuteAvailabilityTools(const AvailabilityChoices& choices, const platform::BusyPointer& busy) {
  if (!platform::Ask("Execute Player Availability Tools?", "Execute Player Availability Tools?",
                     platform::DialogIcon::Critical)) return false;
  platform::SetBusy(busy, true);
  if (choices.ResetValues) ResetValues();
  if (choices.ActivateAll) ActivateAllPlayers();
  // An inactive period left in place would still cut into a window from 1/1 to 12/31, so this
  // choice clears those periods as well. The separate choice below leaves the availability dates
  // as they are.
  if (choices.AvailableAllYear) {
    ForEachPlayerRecord([](int, store::PlayerRecord& p) {
      p.AvailableFromMonth = 1;
      p.AvailableFromDay = 1;
      p.AvailableToMonth = 12;
      p.AvailableToDay = 31;
      ClearInactivePeriods(p);
    });
  }
  if (choices.ClearInactivePeriods) ForEachPlayerRecord([](int, store::PlayerRecord& p) { ClearInactivePeriods(p); });
  if (choices.ClearDailyLineups) ClearAllDailyLineups();
  return true;
}

}  // namespace zephra::teams
