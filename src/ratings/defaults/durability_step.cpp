#include <array>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

// Games counted for a part-time batter by his at-bats per game: below each
// bound the games are multiplied by the factor.
constexpr std::array<std::pair<double, double>, 4> kPartTimeFactors{{{1.5, 1.4}, {2, 1.3}, {2.5, 1.2}, {3, 1.1}}};

// Shares of the season for a late start (months 5..9) and an early end.
constexpr std::array<double, 5> kLateStartShare{0.9, 0.75, 0.6, 0.4, 0.25};
constexpr std::array<double, 5> kEarlyEndShare{0.25, 0.4, 0.6, 0.75, 0.9};

double MonthShare(const std::array<double, 5>& shares, int month) {
  return month >= 5 && month <= 9 ? shares[static_cast<std::size_t>(month - 5)] : 1.0;
}

std::uint8_t DurabilityRating(const PlayerRecord& p) {
  const int pitched = p.Pitching[1].G;
  double games = p.BattingExtra[1].G;
  if (pitched > 2) games = 4.0 * pitched;
  const int atBats = p.Batting(1, 1).AB + p.Batting(1, 2).AB;
  // With no games recorded there is nothing to scale.
  if (pitched < 5 && atBats > 50 && games > 0) {
    const double perGame = atBats / games;
    for (const auto& [below, factor] : kPartTimeFactors) {
      if (perGame < below) {
        games *= factor;
        break;
      }
    }
  }
  double available = 1;
  const store::EraRecord* era = StepEraRow(p, EraRowRule{1, 2050, 3, 2000, 1},
                                           [](const store::EraRecord& r) { return r.SeasonGames > 0; });
  if (era != nullptr) available = era->SeasonGames + 1.0;
  available *= MonthShare(kLateStartShare, p.AvailableFromMonth);
  available *= MonthShare(kEarlyEndShare, p.AvailableToMonth);
  if (available < 45) available = 45;
  const auto rating = store::Int(10 * games / available + 0.5);
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(rating, 0, 10));
}

}  // namespace

void DefaultDurabilityRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.Durability = DurabilityRating(p); });
}

}  // namespace zephra::ratings
