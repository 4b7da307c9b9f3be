/*
 * Copies one side's lineup out of the game state and back again, for the roster screen's cancel.
 * Both methods share the single `Snapshot` in the substitution state, so a new save replaces the
 * last one. They must name the same fields: one that is saved but not restored would survive a
 * cancel.
 */
#include "gamescreen/substitutions/lineup_snapshot.h"

#include "game/state.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/state/cursors.h"

namespace zephra::gamescreen {

void SaveLineupInfoSoWeCanCancelFromRoster() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2) return;
  LineupSnapshot& s = Substitutions().Snapshot;
  // The side is kept with the data, so the restore does not depend on where the cursor points by
  // then.
  s.Side = side;
  s.CancelLineupMarker = g.Rules.SideUsesDH[side];
  s.PitcherBattingSpot = g.Lineup.DesignatedHitterSpot[side];
  s.PitchersUsedCount = g.PitchersUsedCount[side];
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    s.BattingOrder[i] = c.BattingOrder(side, i);
    s.BattingOrderPosition[i] = c.BattingOrderPosition(side, i);
    s.Fielders[i] = c.Fielders(side, i);
    s.SpotPlayerCount[i] = g.Lineup.SpotPlayerCount(side, i);
  }
  // The pinch hitter flag and the bases belong to the whole game, not to the side, yet they go
  // back with it.
  s.PinchHitterIn = g.PlateAppearance.PinchHitterIn;
  for (int base = 1; base <= 3; ++base) {
    s.RunnerOnBase[base] = c.RunnerOnBase[base];
    s.BasePercent[base] = g.Records.BasePercent[base];
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    s.GameEntryCodes[slot] = g.Players.GameEntryCodes(side, slot);
    s.SubstituteCodes[slot] = g.Lineup.SubstituteCodes(side, slot);
  }
  // All 30 entries are copied whatever the count says, so nothing of a later list is left behind.
  for (int n = 1; n <= 30; ++n) s.PitchersUsed[n] = g.PitchersUsed(side, n);
}

bool RestoreLineupInfoFromRoster() {
  const LineupSnapshot& s = Substitutions().Snapshot;
  const int side = s.Side;
  // An empty first or second batting spot counts as nothing kept, and the game is not touched.
  if (side < 1 || side > 2 || s.BattingOrder[1] == 0 || s.BattingOrder[2] == 0) return false;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Rules.SideUsesDH[side] = s.CancelLineupMarker;
  g.Lineup.DesignatedHitterSpot[side] = s.PitcherBattingSpot;
  g.PitchersUsedCount[side] = s.PitchersUsedCount;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    c.BattingOrder(side, i) = s.BattingOrder[i];
    c.BattingOrderPosition(side, i) = s.BattingOrderPosition[i];
    c.Fielders(side, i) = s.Fielders[i];
    g.Lineup.SpotPlayerCount(side, i) = s.SpotPlayerCount[i];
  }
  g.PlateAppearance.PinchHitterIn = s.PinchHitterIn;
  for (int base = 1; base <= 3; ++base) {
    c.RunnerOnBase[base] = s.RunnerOnBase[base];
    g.Records.BasePercent[base] = s.BasePercent[base];
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    g.Players.GameEntryCodes(side, slot) = s.GameEntryCodes[slot];
    g.Lineup.SubstituteCodes(side, slot) = s.SubstituteCodes[slot];
  }
  for (int n = 1; n <= 30; ++n) g.PitchersUsed(side, n) = s.PitchersUsed[n];
  // Sent only once every field is back, so the peer gets the whole lineup.
  if (g.LocalInternetSide > 0) SubstitutionServiceTable().SendLineup();
  // The count was noted by the roster click, not by the save above.
  if (g.GameUnderWay) g.Play.PitchLogCount = Substitutions().RosterVisitPitchLogCount;
  return true;
}

}  // namespace zephra::gamescreen
