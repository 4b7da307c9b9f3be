/*
 * Sums the appearances of the man now in a batting spot over his two per-hand lines, taken from
 * the playoff records when PlayoffGame is set.
 */
#include "game/helpers/spot_appearances.h"

#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::game {

namespace {
// Far above what one game can reach, so it cannot be mistaken for a real total.
constexpr int kSpotUsedAgain = 999;
}  // namespace

int GamePlateAppearances(int side, int spot) {
  const GameState& g = Game();
  if (g.Lineup.SpotPlayerCount(side, spot) > 1) return kSpotUsedAgain;
  const int slot = g.Counts.BattingOrder(side, spot);
  // An empty place in the order counts as no appearances.
  if (slot < 1 || slot > store::kRosterSlots) return 0;
  const store::LoadedSides& sides = store::Sides();
  int sum = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = g.PlayoffGame ? sides.SidePlayoffStats(side, slot).PlayoffBatting[hand]
                                                       : sides.SidePlayers(side, slot).Batting(3, hand);
    sum += line.AB + line.SF + line.BB + line.SH + line.HBP;
  }
  return sum;
}

}  // namespace zephra::game
