/*
 * Copies a player record's range ratings, real fielding counts, era error rate and the current
 * position into a FieldingInputs and leaves the arithmetic to ComputeFieldingValues.
 * SetFieldingValues runs that path for the player under the cursor and copies positions 1 to 9
 * into the side tables, so CurrentSide, PlayerSlot and CurrentPosition must be set before the
 * call.
 */
#include "store/formulas/fielding_values.h"

#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fielding_formula.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::store {

FieldingByPosition FieldingValuesOf(const PlayerRecord& p) {
  FieldingInputs in;
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingStatLine& real = p.Fielding(pos, 1);
    const auto i = static_cast<std::size_t>(pos);
    in.Range[i] = p.Range[pos];
    in.Games[i] = real.G;
    in.Putouts[i] = real.PO;
    in.Assists[i] = real.A;
    in.Errors[i] = real.E;
  }
  // A season outside 1880..2050 is read as 2013, so 1875 and 2060 both take the era row of 2013.
  const int season = p.Season < 1880 || p.Season > 2050 ? 2013 : p.Season;
  in.EraErrorsPer1000 = EraRowClamped(1, season).ErrorRate;
  in.OutfieldersOutOfPosition = League().LeagueRules.OutfieldersOutOfPosition == 1;
  in.CurrentPosition = Cursor().CurrentPosition;

  return ComputeFieldingValues(in);
}

void SetFieldingValues() {
  Cursors& c = Cursor();
  const int side = c.CurrentSide;
  const int slot = c.PlayerSlot;
  if (side < 1 || side > 3 || slot < 1 || slot > kRosterSlots) return;
  const PlayerRecord& p = Sides().SidePlayers(side, slot);

  const FieldingByPosition out = FieldingValuesOf(p);
  SideFieldingTables& tables = FieldingTables();
  for (int pos = 1; pos <= 9; ++pos) {
    tables.FieldingValues(side, slot)[pos] = out.Value[static_cast<std::size_t>(pos)];
    tables.FieldingPctByPosition(side, slot)[pos] = out.Pct[static_cast<std::size_t>(pos)];
  }
  c.StatSet = 1;
}

}  // namespace zephra::store
