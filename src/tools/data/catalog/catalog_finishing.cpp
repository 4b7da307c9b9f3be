/*
 * Completes a catalog record by applying the built-in corrections and then estimating double plays
 * and caught stealing for early seasons. The corrections work on the shared side and cursor state,
 * so the record is lent to a player slot and copied back. The estimates follow because they must
 * start from the corrected counts.
 */
#include "tools/data/catalog/catalog_finishing.h"

#include <algorithm>

#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"

namespace zephra::tools::data {

namespace {

struct SuccessRate {
  int MoreThan;
  double Rate;
};

// Kept from the highest limit down, because the first row exceeded is the one used.
constexpr SuccessRate kSuccessRates[] = {{40, 0.82}, {35, 0.80}, {25, 0.76}, {20, 0.72}, {10, 0.67}, {4, 0.66}};
constexpr double kLowSuccessRate = 0.60;

// The limits are exclusive: 41 steals give 0.82 and 40 give 0.80, while 4 or fewer fall through to
// the low rate.
double StealSuccessRate(int stolenBases) {
  for (const SuccessRate& r : kSuccessRates) {
    if (stolenBases > r.MoreThan) return r.Rate;
  }
  return kLowSuccessRate;
}

}  // namespace

void EstimateEarlyDoublePlays(store::PlayerRecord& record) {
  if (record.Season > kLastGidpEstimateSeason) return;
  const int league = record.League > 5 || record.League < 1 ? 1 : record.League;
  store::BattingStatLine& real = record.SeasonBatting;
  // Negative counts are raised to 0 in the record itself, not just for this calculation.
  for (std::int16_t* count : {&real.AB, &real.H, &real.BB, &real.K}) *count = std::max<std::int16_t>(*count, 0);
  const double x = real.AB - real.H - real.K;
  const store::EraRecord& era = store::EraRowClamped(league, record.Season);
  const int rateSeason = std::clamp<int>(record.Season, 1880, store::kLastEraFileSeason);
  const double inPlay = 1000 - era.HitsRate - era.StrikeoutRate;
  // Takes out the share of balls in play that became errors: with 300 such balls, an error rate of
  // 40 and 600 in play per 1000, that is 20, leaving 280 for the double-play rate.
  const double errors = inPlay != 0 ? x * era.ErrorRate / inPlay : 0;
  const double g = std::max(0.0, store::EraDoublePlayRates(league, rateSeason) * (x - errors));
  // Replaces whatever count the record had, unlike the caught-stealing estimate, which fills in
  // only a 0.
  record.BattingExtra[1].GIDP = store::ClampToByte(store::Int(g + 0.5));
}

void EstimateEarlyCaughtStealing(store::PlayerRecord& record) {
  if (record.Season >= kFirstCaughtStealingSeason || record.BattingExtra[1].CS != 0) return;
  const int sb = record.BattingExtra[1].SB;
  // Steals divided by the success rate give the attempts: 30 steals at 0.76 make 39.47, less 30 is
  // 9.47, stored as 9.
  record.BattingExtra[1].CS = store::ClampToByte(store::Int(sb / StealSuccessRate(sb) - sb + 0.5));
}

void FinishCatalogRecord(store::PlayerRecord& record) {
  {
    const teams::CursorsKept cursors;
    const int eraLeague = store::Eras().EraLeague;
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = 1;
    // The club-keyed fixes read the record's club, whose package is loaded.
    store::Cursor().CurrentTeam = record.Team;
    store::PlayerRecord& slot = store::Sides().SidePlayers(1, 1);
    slot = record;
    // A league below 1 is treated as league 1 here. The previous value is put back by hand after
    // the corrections.
    store::Eras().EraLeague = std::max<int>(record.League, 1);
    ratings::ApplyPlayerDataCorrections();
    record = slot;
    store::Eras().EraLeague = eraLeague;
  }
  EstimateEarlyDoublePlays(record);
  EstimateEarlyCaughtStealing(record);
}

}  // namespace zephra::tools::data
