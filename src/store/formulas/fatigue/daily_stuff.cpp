/*
 * Rolls the day's stuff for each roster slot of the current side and writes stuff, limit and
 * estimate into the fatigue tables.
 */
#include "store/formulas/fatigue/daily_stuff.h"

#include "store/state/cursors.h"
#include "store/formulas/fatigue/daily_stuff_formula.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/sides.h"

namespace zephra::store {

void RollPitcherDailyStuff() {
  Cursors& c = Cursor();
  const int side = c.CurrentSide;
  SideFatigueTables& f = FatigueTables();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    const PlayerRecord& p = Sides().SidePlayers(side, slot);
    // Set before the test below, so a slot that is skipped holds neutral values rather than those
    // of an earlier day.
    f.PitcherDailyStuff(side, slot) = 0;
    f.PitchLimitToday(side, slot) = f.EstimatedPitchCount(side, slot);
    if (!IsTeamPlayer(side, slot) || p.Pitching[1].G == 0) continue;
    const PitchingStatLine& real = p.Pitching[1];
    const PitchingStatLine& replay = p.Pitching[2];
    const DailyStuff d = RollDailyStuff(
        {f.EstimatedPitchCount(side, slot), real.G, real.GS, real.CG, real.Sv, replay.G, replay.GS, p.PermanentEPC});
    f.PitcherDailyStuff(side, slot) = d.Stuff;
    f.PitchLimitToday(side, slot) = d.PitchLimitToday;
    // The estimate can come back changed, by the saves minimum or a permanent count, and the next
    // roll starts from it.
    f.EstimatedPitchCount(side, slot) = d.EstimatedPitchCount;
  }
  c.PlayerSlot = kSpareSlot;
}

}  // namespace zephra::store
