#include "gamescreen/card/fielding_runs.h"

#include "gamescreen/card/card_state.h"
#include "store/cursors.h"
#include "store/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kCatcher = 2;
constexpr int kReplay = 2;

bool Outfield(int position) { return position >= 7 && position <= 9; }

}  // namespace

double FieldingRunValue(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position,
                        const store::FieldingRunWeights& w) {
  const store::FieldingStatLine& f = p.Fielding(position, kReplay);
  double value = w.GreatPlay * f.Great + w.Error * f.E + w.PoorPlay * p2.PoorPlays(position, kReplay) +
                 w.FieldingCounter * p2.FieldingCounter(position, kReplay) + w.DoublePlay * f.DP;
  if (position != kCatcher) value += w.Putout * f.PO + w.Assist * f.A;
  if (position == kCatcher) {
    value += w.CatcherCounter * p2.CatcherCounter[kReplay] + w.StolenVsCatcher * p.StolenVsCatcher[kReplay] +
             w.CaughtStealingVsCatcher * p.CaughtStealingVsCatcher[kReplay];
  }
  if (Outfield(position)) {
    value += w.OutfieldAssist * f.A + p2.HomeRunsRobbed(position, kReplay) +
             w.OutfieldCounter * p2.OutfieldCounter(position, kReplay);
  }
  return value;
}

double LeagueFieldingRate(const store::RunEstimateTable& table, int position) {
  const store::PositionFieldingSums& s = table.LeagueFielding[position];
  if (s.DefensiveOuts <= 0) return 0;
  const store::FieldingRunWeights& w = table.Weights;
  double value = w.GreatPlay * s.GreatPlays + w.Error * s.Errors + w.PoorPlay * s.PoorPlays +
                 w.FieldingCounter * s.FieldingCounter + w.DoublePlay * s.DoublePlays;
  if (position != kCatcher) value += w.Putout * s.Putouts + w.Assist * s.Assists;
  if (position == kCatcher) {
    const store::CatcherFieldingSums& c = table.LeagueCatching;
    value += w.CatcherCounter * c.CatcherCounter + w.StolenVsCatcher * c.StolenBases +
             w.CaughtStealingVsCatcher * c.CaughtStealing;
  }
  if (Outfield(position)) {
    value += w.OutfieldAssist * s.Assists + s.HomeRunsRobbed + w.OutfieldCounter * s.OutfieldCounter;
  }
  return value / static_cast<double>(s.DefensiveOuts);
}

void FindPlayerRS() {
  const store::Cursors& cursor = store::Cursor();
  const int position = cursor.CurrentPosition;
  if (position < 1 || position > 9) return;
  CardState& card = Cards();
  card.FieldingRunsByPosition[position] = 0;
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  const double outs = p2.OutsAtPosition(position, kReplay);
  if (outs <= 0) return;
  store::RunEstimateTable& table = store::RunEstimates();
  if (table.LeagueFielding[position].DefensiveOuts > 0) {
    table.LeagueAveragePerOut[position] = LeagueFieldingRate(table, position);
  }
  const double rate = table.LeagueAveragePerOut[position];
  card.FieldingRunsByPosition[position] = outs * (FieldingRunValue(p, p2, position, table.Weights) / outs - rate);
}

}  // namespace zephra::gamescreen
