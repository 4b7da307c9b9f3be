/*
 * Turns the rostered players of the league's teams into free agents, one team at a time. Each team
 * is loaded into side 1, its own players are changed there and written to the player file, and the
 * shortened roster then goes out through the team save. Nothing is touched until both questions
 * are answered with yes.
 */
#include "teams/team_slots/release_all.h"

#include <utility>
#include <vector>

#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/player_moves/move_steps.h"

namespace zephra::teams {

bool ReleaseAllPlayers(const platform::BusyPointer& busy) {
  if (!platform::Ask("Release all players?")) return false;
  if (!platform::Ask("Please confirm..Release all players?")) return false;
  platform::SetBusy(busy, true);
  store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int t : store::kTeamNumbers) {
    store::TeamRecord& team = store::Teams(t);
    if (team.InLeague != 1) continue;
    loading::LoadTeam(t, 1);
    std::vector<std::pair<long, const store::PlayerRecord*>> released;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      // An entry whose player names another team is passed over whole: his record and the roster
      // entry both stay.
      if (team.Roster[slot] < 1 || p.Team != t) continue;
      p.Team = store::kFreeAgentTeam;
      p.OriginalTeam.Set(team.Abbreviation.Str());
      p.PreferredBatSpot = {};
      ClearManagerSettings(p);
      p.Field1001 = {};  // the preferred positions
      released.emplace_back(team.Roster[slot], &p);
      team.Roster[slot] = 0;
    }
    // The changed records are written here because their roster entries are already 0. The
    // pointers lead into side 1, so this must come before the next team is loaded over it.
    players.WriteEach(released);
    if (!released.empty()) ClearDailyLineups(t);
    loading::SaveTeam(1);
  }
  ClearPick();
  platform::SetBusy(busy, false);
  platform::Tell("All Players Released!");
  return true;
}

}  // namespace zephra::teams
