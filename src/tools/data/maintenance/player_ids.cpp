#include "tools/data/maintenance/player_ids.h"

#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

void ReRegisterPlayerIds(const std::filesystem::path& league, platform::Talk& talk) {
  ForEachClubLoaded(league, 1, [](int team, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // A slot whose player belongs to another club is left as it is.
      if (!store::IsTeamPlayer(1, slot)) continue;
      store::Sides().SidePlayers(1, slot).PlayerId = store::Teams(team).Roster[slot];
    }
  });
  TellDone(talk);
}

}  // namespace zephra::tools::data
