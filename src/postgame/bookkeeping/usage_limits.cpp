#include "postgame/bookkeeping/side_books.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;

// A player whose "deactivate when over target" box is checked leaves the
// active roster once his season passes the target.
bool OverLimit(const store::PlayerRecord& p, const store::PlayerRecord2& p2) {
  if (p2.DeactivateOverTargetAB == 1 && p.TargetAtBats > 0) {
    if (p.Batting(kSeasonSet, 1).AB + p.Batting(kSeasonSet, 2).AB > p.TargetAtBats) return true;
  }
  return p2.DeactivateOverTargetIP == 1 && p.TargetInnings > 0 && p.Pitching[kSeasonSet].Outs > 3 * p.TargetInnings;
}

}  // namespace

void KeepUsageLimits() {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      if (OverLimit(p, store::Sides().SidePlayers2(side, slot))) p.Inactive = 1;
    }
  }
}

}  // namespace zephra::postgame
