/*
 * Walks one side's roster slots and hands both records of each counted player, with the shared
 * run-estimate table, to the store's routine for the fielding sums.
 */
#include "postgame/bookkeeping/side_books.h"
#include "store/state/sides.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;

// Pitchers count wherever they are; others only on the side's team.
bool Counted(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // The season's games are read, not this game's, so a player who sat out today still counts if he
  // played earlier.
  return p.Pitching[kSeasonSet].G > 0 || (store::IsTeamPlayer(side, slot) && p.BattingExtra[kSeasonSet].G > 0);
}

}  // namespace

void AddLeagueFieldingSums(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Counted(side, slot)) continue;
    store::AddPlayerFieldingSums(store::Sides().SidePlayers(side, slot), store::Sides().SidePlayers2(side, slot),
                                 store::RunEstimates());
  }
}

}  // namespace zephra::postgame
