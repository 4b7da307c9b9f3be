#include "gamescreen/substitutions/lineup_snapshot.h"

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/cursors.h"

namespace zephra::gamescreen {

void SaveLineupInfoSoWeCanCancelFromRoster() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2) return;
  LineupSnapshot& s = Substitutions().Snapshot;
  s.Side = side;
  s.PitcherBattingSpot = g.Lineup.DesignatedHitterSpot[side];
  s.PitchersUsedCount = g.PitchersUsedCount[side];
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    s.BattingOrder[i] = c.BattingOrder(side, i);
    s.BattingOrderPosition[i] = c.BattingOrderPosition(side, i);
    s.Fielders[i] = c.Fielders(side, i);
  }
  for (int base = 1; base <= 3; ++base) {
    s.RunnerOnBase[base] = c.RunnerOnBase[base];
    s.BasePercent[base] = g.Records.BasePercent[base];
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    s.GameEntryCodes[slot] = g.Players.GameEntryCodes(side, slot);
    s.SubstituteCodes[slot] = g.Lineup.SubstituteCodes(side, slot);
  }
  for (int n = 1; n <= 30; ++n) s.PitchersUsed[n] = g.PitchersUsed(side, n);
}

}  // namespace zephra::gamescreen
