/*
 * Turns fielding counts into runs with one weighted sum, applied to a single player's stat set 2
 * counts and to the league totals at a position. Both functions need the same terms and the same
 * position branches, or a player's value and the league rate stop being comparable. The player's
 * figure is a total, while the league's is divided by defensive outs.
 */
#include "store/stats/fielding_run_value.h"

namespace zephra::store {

namespace {

constexpr int kCatcher = 2;
constexpr int kReplay = 2;

bool Outfield(int position) { return position >= 7 && position <= 9; }

}  // namespace

double FieldingRunValue(const PlayerRecord& p, const PlayerRecord2& p2, int position,
                        const FieldingRunWeights& w) {
  const FieldingStatLine& f = p.Fielding(position, kReplay);
  double value = w.GreatPlay * f.Great + w.Error * f.E + w.PoorPlay * p2.PoorPlays(position, kReplay) +
                 w.FieldingCounter * p2.FieldingCounter(position, kReplay) + w.DoublePlay * f.DP;
  // Putouts and assists add nothing for a catcher; his own counter, steals and caught runners
  // count instead.
  if (position != kCatcher) value += w.Putout * f.PO + w.Assist * f.A;
  if (position == kCatcher) {
    value += w.CatcherCounter * p2.CatcherCounter[kReplay] + w.StolenVsCatcher * p.StolenVsCatcher[kReplay] +
             w.CaughtStealingVsCatcher * p.CaughtStealingVsCatcher[kReplay];
  }
  if (Outfield(position)) {
    // An outfielder's assists count here on top of the Assist term above.
    value += w.OutfieldAssist * f.A + p2.HomeRunsRobbed(position, kReplay) +
             w.OutfieldCounter * p2.OutfieldCounter(position, kReplay);
  }
  return value;
}

double LeagueFieldingRate(const RunEstimateTable& table, int position) {
  const PositionFieldingSums& s = table.LeagueFielding[position];
  // Leaves before the division below can divide by zero.
  if (s.DefensiveOuts <= 0) return 0;
  const FieldingRunWeights& w = table.Weights;
  double value = w.GreatPlay * s.GreatPlays + w.Error * s.Errors + w.PoorPlay * s.PoorPlays +
                 w.FieldingCounter * s.FieldingCounter + w.DoublePlay * s.DoublePlays;
  if (position != kCatcher) value += w.Putout * s.Putouts + w.Assist * s.Assists;
  if (position == kCatcher) {
    const CatcherFieldingSums& c = table.LeagueCatching;
    value += w.CatcherCounter * c.CatcherCounter + w.StolenVsCatcher * c.StolenBases +
             w.CaughtStealingVsCatcher * c.CaughtStealing;
  }
  if (Outfield(position)) {
    value += w.OutfieldAssist * s.Assists + s.HomeRunsRobbed + w.OutfieldCounter * s.OutfieldCounter;
  }
  return value / static_cast<double>(s.DefensiveOuts);
}

}  // namespace zephra::store
