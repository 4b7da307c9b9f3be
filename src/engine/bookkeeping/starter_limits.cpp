/*
 * Cuts the pitch limit and the expected pitch count of starters who might relieve.
 * LimitIdleStarters walks both rosters and points the shared cursors at each starter it picks,
 * because LimitStartersInRelief takes its player from them.
 */
#include "engine/bookkeeping/starter_limits.h"

#include <algorithm>

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

void LimitStartersInRelief() {
  store::SideFatigueTables& f = store::FatigueTables();
  const int side = store::Cursor().CurrentSide;
  const int slot = store::Cursor().PlayerSlot;
  int& limit = f.PitchLimitToday(side, slot);
  int& estimated = f.EstimatedPitchCount(side, slot);
  // Taken before the limit is overwritten. A limit of 100 with an estimate of 93 gives 25 over, an
  // estimate of 68, and 70 after rounding up to a step of 5.
  const int over = limit - 75;
  limit = 75;
  estimated = std::max(estimated - over, 50);
  estimated = static_cast<int>(5 * store::Int(estimated / 5.0 + 0.99));
}

void LimitIdleStarters() {
  game::GameState& g = game::Game();
  if (g.Records.StarterLimitsApplied) return;
  g.Records.StarterLimitsApplied = true;
  // The loop moves the cursors, so the caller's are kept and put back.
  const store::Cursors saved = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot) || slot == g.Counts.Fielders(side, 1)) continue;
      if (store::Sides().SidePlayers(side, slot).Pitching[1].GS == 0) continue;
      if (store::FatigueTables().EstimatedPitchCount(side, slot) <= 75) continue;
      store::Cursor().CurrentSide = side;
      store::Cursor().PlayerSlot = slot;
      LimitStartersInRelief();
    }
  }
  store::Cursor() = saved;
}

}  // namespace zephra::engine
