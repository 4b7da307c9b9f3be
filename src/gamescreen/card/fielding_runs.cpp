/*
 * Rates one fielder against the league: his run value at a position less what the league's average
 * rate gives over the same outs.
 */
#include "gamescreen/card/fielding_runs.h"

#include "gamescreen/card/card_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/stats/fielding_run_value.h"

namespace zephra::gamescreen {

namespace {

constexpr int kReplay = 2;

}  // namespace

void FindPlayerRS() {
  const store::Cursors& cursor = store::Cursor();
  const int position = cursor.CurrentPosition;
  if (position < 1 || position > 9) return;
  CardState& card = Cards();
  // Zeroed before the remaining checks, so a player without outs here shows 0 and not the last
  // player's figure.
  card.FieldingRunsByPosition[position] = 0;
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  const double outs = p2.OutsAtPosition(position, kReplay);
  if (outs <= 0) return;
  store::RunEstimateTable& table = store::RunEstimates();
  if (table.LeagueFielding[position].DefensiveOuts > 0) {
    table.LeagueAveragePerOut[position] = store::LeagueFieldingRate(table, position);
  }
  const double rate = table.LeagueAveragePerOut[position];
  // With 300 outs, a run value of 12 and a league rate of 0.02, this gives 300 * (0.04 - 0.02) =
  // 6.
  card.FieldingRunsByPosition[position] = outs * (store::FieldingRunValue(p, p2, position, table.Weights) / outs - rate);
}

}  // namespace zephra::gamescreen
