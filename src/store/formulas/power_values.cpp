/*
 * Derives missing power ratings by comparing a player's slugging against each hand with his era's
 * league slugging. SetPowerValues picks the era row and passes its slugging to
 * RatePowerBySlugging, which has CalcSluggingTexts run before it reads the slugging texts.
 */
#include "store/formulas/power_values.h"

#include <algorithm>

#include "store/stats/batting_line.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/state/state.h"

namespace zephra::store {

double LeagueSlugging(const EraRecord& era) {
  // The hits rate already counts one base for every hit, so doubles add one more, triples two and
  // home runs three.
  return (era.HitsRate + era.DoublesRate + 2 * era.TriplesRate + 3 * era.HomeRunRate) / 1000;
}

void RatePowerBySlugging(PlayerRecord& player, double leagueSlugging) {
  Cursor().StatSet = 1;
  CalcSluggingTexts();
  for (int hand = 1; hand <= 2; ++hand) {
    const double ratio = Val(StatLines().SluggingTexts[hand]) / leagueSlugging;
    // Slugging .480 in a .400 league gives 5 x 1.44 = 7.2, stored as 7; .600 gives 11.25 and is
    // held at 10.
    player.Power[hand] = ClampToByte(RoundHalfEven(std::clamp(5 * ratio * ratio, 0.0, 10.0)));
  }
}

void SetPowerValues(PlayerRecord& player) {
  if (player.Power[1] != 0 || player.Power[2] != 0) return;
  int year = std::max<int>(player.Season, 1880);
  int league = player.League;
  if (league < 1 || league > 2 || year > 2050) {
    year = 2000;
    league = 1;
  }
  const EraRecord& era = EraRowClamped(league, year);
  const double leagueSlugging = LeagueSlugging(era);
  // An empty era row has no slugging to compare with.
  if (leagueSlugging <= 0) return;
  RatePowerBySlugging(player, leagueSlugging);
}

}  // namespace zephra::store
