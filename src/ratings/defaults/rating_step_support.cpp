/*
 * Holds the shared rules of the default-rating steps: rounding a value to a byte, picking a main
 * position, and telling usable totals and era rows from ones without data.
 */
#include "ratings/defaults/rating_step_support.h"

#include <initializer_list>
#include <utility>

#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

std::uint8_t RatingByte(double value, double low, double high) {
  return store::ClampToByte(store::RoundHalfEven(std::clamp(value, low, high)));
}

int PrimaryPosition(const store::PlayerRecord& player, int first) {
  int best = 0;
  int bestGames = 0;
  for (int position = first; position <= 9; ++position) {
    const int games = player.Fielding(position, 1).G;
    // Strictly greater, so a tie stays with the lower position and a player without games leaves
    // best at 0.
    if (games > bestGames) {
      best = position;
      bestGames = games;
    }
  }
  return best;
}

bool HasSeasonTotals(const store::BattingStatLine& totals) {
  return totals.H >= 0 && totals.H <= 400 && totals.HR <= 110 && totals.BB >= 0 && totals.BB <= 400;
}

bool HasAverages(const store::EraRecord& row) { return row.HitsRate > 0; }

const store::EraRecord* StepEraRow(int season, int league, const EraRowRule& rule,
                                   bool (*usable)(const store::EraRecord&)) {
  // One value out of range replaces both: under the default rule, season 1990 in league 3 becomes
  // season 2000 in league 1, not 1990 in league 1.
  if (season < rule.FirstSeason || season > rule.LastSeason || league < 1 || league > rule.LastLeague) {
    season = rule.DefaultSeason;
    league = rule.DefaultLeague;
  }
  for (const auto& [s, l] : {std::pair{season, league}, std::pair{rule.DefaultSeason, rule.DefaultLeague}}) {
    const store::EraRecord& row = store::EraRowClamped(l, s);
    if (HasAverages(row) && usable(row)) return &row;
  }
  return nullptr;
}

}  // namespace zephra::ratings
