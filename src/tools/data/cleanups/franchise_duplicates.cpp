/*
 * Walks every pair of in-league clubs, one loaded in side 1 and the other in side 2, and takes a
 * player found on both off the club that pays him less. A removal changes the loaded record, the
 * player file and the roster entry together, and the club is saved afterwards.
 */
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "platform/talk.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/free_agents/player_keys.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

bool OnClub(int side, int slot, int team) {
  return store::Teams(team).Roster[slot] > 0 && store::Sides().SidePlayers(side, slot).Team == team;
}

// The player leaves the club loaded in side: his record in the league
// folder keeps team 0 and the club's roster entry is emptied.
void TakeOff(const std::filesystem::path& league, int side, int slot, int team) {
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  p.Team = store::kNoTeam;
  // Written before the roster entry is cleared, because that entry is the record number.
  store::WritePlayer(league, store::Teams(team).Roster[slot], p);
  store::Teams(team).Roster[slot] = 0;
}

}  // namespace

void KeepBetterPaidFranchisePlayers(const std::filesystem::path& league, int a, int b) {
  const store::SideValueTables& values = store::ValueTables();
  for (int slotA = 1; slotA <= store::kRosterSlots; ++slotA) {
    for (int slotB = 1; slotB <= store::kRosterSlots; ++slotB) {
      // Tested anew for each pair of slots: once TakeOff has emptied slotA, the remaining slotB
      // rounds skip it.
      if (!OnClub(1, slotA, a) || !OnClub(2, slotB, b)) continue;
      if (NameHandsKey(store::Sides().SidePlayers(1, slotA)) != NameHandsKey(store::Sides().SidePlayers(2, slotB))) {
        continue;
      }
      if (values.PlayerSalaries(1, slotA) < values.PlayerSalaries(2, slotB)) {
        TakeOff(league, 1, slotA, a);
      } else {
        TakeOff(league, 2, slotB, b);
      }
    }
  }
}

void DeleteDuplicateFranchisePlayersCommandClick(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("ARE YOU SURE?!?!?", "CAREFUL ORVEL!")) return;
  if (!talk.YesNo("Perform On " + league.string(), "VERIFY PLEASE!")) return;
  const bool finished = RunTool(talk, [&league] {
    const teams::CursorsKept cursors;
    const std::vector<int> clubs = InLeagueClubs();
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      loading::LoadTeam(league, clubs[i], 1);
      for (std::size_t j = i + 1; j < clubs.size(); ++j) {
        loading::LoadTeam(league, clubs[j], 2);
        KeepBetterPaidFranchisePlayers(league, clubs[i], clubs[j]);
        // The partner is saved after each pair, so a later round loads it without the players it
        // lost, while club i stays in side 1 through all its pairings and is saved once after the
        // last.
        loading::SaveTeam(league, 2);
      }
      loading::SaveTeam(league, 1);
    }
  });
  if (finished) TellDone(talk);
}

}  // namespace zephra::tools::data
