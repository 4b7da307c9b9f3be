#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Both players rate above 0 at both positions, and each rates better at
// the other's position.
bool BetterExchanged(int xAtA, int xAtB, int yAtA, int yAtB) {
  return xAtA > 0 && xAtB > 0 && yAtA > 0 && yAtB > 0 && yAtB < xAtB && xAtA < yAtA;
}

}  // namespace

void ImproveDefensiveAlignment() {
  const int side = store::Cursor().CurrentSide;
  if (!ComputerManaged(side)) return;
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  const int last = game.Lineup.UseDHThisGame ? 10 : 9;
  for (int position = 2; position <= last; ++position) {
    if (counts.Fielders(side, position) == 0) return;
  }
  const store::Array1<int, 1, 10>& actual = Lineups().ActualLineupFielders[side];
  bool allActual = true;
  for (int position = 2; position <= 9; ++position) allActual = allActual && counts.Fielders(side, position) == actual[position];
  if (allActual) return;

  const bool outfieldersAnywhere = store::League().LeagueRules.OutfieldersOutOfPosition == 1;
  const store::LoadedSides& sides = store::Sides();
  const auto& values = store::FieldingTables().FieldingValues;
  for (int a = 2; a <= 9; ++a) {
    for (int b = 2; b <= 9; ++b) {
      if (a == b) continue;
      const int x = counts.Fielders(side, a);
      const int y = counts.Fielders(side, b);
      if (x == actual[a] && y == actual[b]) continue;
      bool exchange = false;
      if (a == 9 && b >= 7 && outfieldersAnywhere) {
        exchange = BetterExchanged(values(side, x)[a], values(side, x)[b], values(side, y)[a], values(side, y)[b]);
      } else {
        const store::PlayerRecord& px = sides.SidePlayers(side, x);
        const store::PlayerRecord& py = sides.SidePlayers(side, y);
        exchange = BetterExchanged(px.Range[a], px.Range[b], py.Range[a], py.Range[b]);
      }
      if (exchange) {
        counts.Fielders(side, a) = y;
        counts.Fielders(side, b) = x;
      }
    }
  }
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = counts.BattingOrder(side, spot);
    for (int position = 2; position <= 9; ++position) {
      if (slot > 0 && counts.Fielders(side, position) == slot) counts.BattingOrderPosition(side, spot) = position;
    }
  }
}

}  // namespace zephra::manager
