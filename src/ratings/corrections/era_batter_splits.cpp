#include "ratings/corrections/split_rule.h"
#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/power_values.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

// Only a pitcher with no batters faced at all but something to estimate
// from is re-estimated.
bool BattersFacedMissing(const PlayerRecord& player) {
  const store::PitchingStatLine& p = player.Pitching[1];
  const store::BattingStatLine& a = player.SeasonAgainst;
  return p.BF == 0 && (p.Outs > 0 || a.H > 0 || a.BB > 0);
}

// The league and season his power is rated against: a league other than
// 1 or 2, or a season of no era, rates against league 1 of 2000.
struct EraRow {
  int League = 1;
  int Season = 2000;
};

EraRow PowerEraRow(const PlayerRecord& player) {
  if (player.League < 1 || player.League > 2 || player.Season <= 0 || player.Season > 2050) return {};
  return {player.League, player.Season};
}

void RateEraPower(PlayerRecord& player) {
  const EraRow row = PowerEraRow(player);
  store::Eras().EraLeague = row.League;
  store::Cursors& cursor = store::Cursor();
  cursor.StatSet = 1;
  const double leagueSlugging = store::LeagueSlugging(store::EraRowClamped(row.League, row.Season));
  // An era row without rates has no slugging to compare with: he keeps
  // his ratings rather than dividing by zero.
  if (leagueSlugging <= 0) return;
  // The slugging texts are those of the record just estimated.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = 1;
  cursor.PlayerSlot = 1;
  store::RatePowerBySlugging(player, leagueSlugging);
  cursor.CurrentSide = kept.CurrentSide;
  cursor.PlayerSlot = kept.PlayerSlot;
}

}  // namespace

void EstimateBatterSplitsByEra() {
  PlayerRecord& player = store::Sides().SidePlayers(1, 1);
  const double perGame = player.SeasonBatting.AB / (player.BattingExtra[1].G + 1.0);
  const SplitShares batting = BatterEraShares(player.Season, player.Bats.Str(), perGame);
  DivideBattingTotals(player, batting);
  RebuildAtBatsAgainst(player, BattersFacedMissing(player));
  DivideAgainstTotals(player, PitcherSeasonShares(player.Season, player.Throws.Str(), batting.Hits));
  RateEraPower(player);
}

}  // namespace zephra::ratings
