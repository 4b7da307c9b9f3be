/*
 * Turns a player's durability and real workload into a random answer: may he be hurt today, and
 * for how long. PrepareInjury estimates the games he should miss over the season, takes off those
 * already missed, caps the remainder as an injury length and rolls a one-in-n chance. The helpers
 * take random draws as they go, so their order is part of the result.
 */
#include "store/formulas/injury_formula.h"

#include <algorithm>
#include <cmath>

#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/formulas/usage/usage_formulas.h"

namespace zephra::store {

namespace {

double R() { return NextRandom(); }

// Positions 2 to 6 count 1 and 7 to 9 count a half, so the value runs from 0 to 6.5. Enough games
// at 4, 6 and 7 give 2.5. The games needed are drawn afresh for each position.
double Versatility(const std::array<int, 10>& games) {
  double v = 0;
  for (int p = 2; p <= 9; ++p) {
    if (games[static_cast<std::size_t>(p)] >= RandomInt(3) + 1) v += p <= 6 ? 1 : 0.5;
  }
  return v;
}

double ExpectedMissed(const InjuryInputs& in, int position, double versatility, double perGame) {
  const double e = in.EraSeasonGames;
  // Each durability point below 10 costs a tenth of the season: durability 7 over 162 games gives
  // 48.6.
  double x = e * (10 - in.Durability) / 10;
  // Durability 10 would come out as 0 above, so a non-pitcher gets the games he really sat out
  // instead.
  if (position != 1 && in.Durability == 10) x = e - in.RealBattingGames;
  if (position == 1 && in.RealStarts < (0.7 + 0.2 * R()) * in.RealPitchingGames) {
    // For a pitcher who mostly relieved, few games say little about health, so durability sets a
    // floor: 25 games at durability 6.
    x = std::max(x, 55.0 - 5 * in.Durability);
  }
  // Scales the estimate down for a replay season shorter than the era's, to a fifth at the lowest.
  // The 1 added keeps an era length of 0 from dividing by zero.
  x *= std::clamp(in.RulesSeasonGames / (e + 1), 0.2, 1.0);
  // He is not expected to miss more games than he really did: 150 played of 162 leaves at most 12.
  x = std::min(x, e - std::max(in.RealBattingGames, in.RealPitchingGames));
  x = std::min(x, 50.0);
  // A universal rating replaces everything worked out above, caps included. Rating 5 gives 21% of
  // the season, rating 10 gives 1%.
  if (in.UniversalDurability != 0) x = e * (0.01 + (10 - in.UniversalDurability) * 0.04);
  if (position >= 2 && position <= 9) {
    const double v = versatility;
    const double p = perGame;
    // Regulars who play everywhere and bat little in a game miss fewer games.
    const bool third = p < 3.5 + 0.5 * R();
    const bool fifth = p < 3.5 + 0.5 * R();
    const bool sixth = p < 3 + 0.5 * R();
    const bool seventh = p < 2.5 + 0.5 * R();
    // The conditions overlap and each one that holds takes off a tenth. At versatility 5 and 2
    // plate appearances a game all seven hold, leaving about 48%.
    for (bool holds : {v >= 4, p < 4 && v >= 4, third && v >= 5, p < 4, fifth, sixth, seventh}) {
      if (holds) x *= 0.9;
    }
  }
  return x;
}

// The longest injury he may get: short for iron men and heavy-use arms.
double LengthCap(const InjuryInputs& in, int playerDurability) {
  double d = RandomInt(30) + 50;
  if (in.UniversalDurability == 1) {
    const int added = RandomInt(2);
    // The floor of 0 keeps the base of a fractional power from going negative, which would give
    // NaN.
    d = (RandomInt(2) + 4) * std::pow(std::max(10 - playerDurability, 0), 1.9) + added;
  } else if (in.UniversalDurability == 0) {
    // The three groups run in turn and the last match wins: a cap from games started replaces one
    // from games pitched, which replaces one from batting games. Within a group the highest
    // threshold is tested first.
    const int g1 = in.RealBattingGames;
    if (g1 >= 159 + RandomInt(3)) {
      d = RandomInt(2);
    } else if (g1 >= 154 + RandomInt(4)) {
      d = 3 + RandomInt(3);
    } else if (g1 >= 150 + RandomInt(4)) {
      d = 5 + RandomInt(4);
    } else if (g1 >= 145 + RandomInt(4)) {
      d = 8 + RandomInt(5);
    }
    const int pitched = in.RealPitchingGames;
    if (pitched >= 80 + RandomInt(7)) {
      d = 10;
    } else if (pitched >= 65 + RandomInt(7)) {
      d = 15 + RandomInt(5);
    } else if (pitched >= 50 + RandomInt(7)) {
      d = 20 + RandomInt(5);
    }
    const int started = in.RealStarts;
    if (started >= 40 + RandomInt(7)) {
      d = 4 + RandomInt(4);
    } else if (started >= 35 + RandomInt(7)) {
      d = 8 + RandomInt(5);
    } else if (started >= 30 + RandomInt(7)) {
      d = 12 + RandomInt(5);
    }
  }
  return d;
}

// Returns n for a one-in-n chance, so a factor above 1 makes an injury less likely and one below 1
// more likely.
double Odds(const InjuryInputs& in, const InjuryValues& v, double pace) {
  const double c = in.SeasonShare;
  double n = v.PlayerDurability * 1.7;
  const bool starterShare = in.RealStarts < (0.7 + 0.2 * R()) * in.RealPitchingGames;
  if (in.RealPitchingGames > 9 && starterShare) n *= 0.8;
  const int fewLeft = RandomInt(7);
  if (v.GamesMissedSoFar > RandomInt(30) && v.GamesLeftToMiss <= fewLeft) n *= 3;
  if (v.GamesLeftToMiss <= RandomInt(3)) n *= 3;
  // The pace tests wait until a drawn share of the season has gone by, which also keeps a share of
  // 0 out of the division. Having missed 6 of 10 expected games at the halfway point gives q = 0.6
  // / 0.5 = 1.2, ahead of pace.
  if (c > 0.1 + 0.3 * R()) {
    // Ahead of his pace of missed games he is spared; behind it he is due.
    const double q = pace / c;
    // Each test takes its own draws, in the order written, whether or not an
    // earlier part holds.
    if (0.3 + 0.7 * R() > q) n *= 0.7;
    for (const auto& [seasonLow, seasonSpread, paceLow, paceSpread] :
         {std::array<double, 4>{0.3, 0.4, 0.5, 0.5}, std::array<double, 4>{0.6, 0.4, 0.7, 0.3}}) {
      const double seasonCut = seasonLow + seasonSpread * R();
      const double paceCut = paceLow + paceSpread * R();
      if (c > seasonCut && q < paceCut) n *= 0.7;
    }
    if (q > 1.1 + 0.4 * R()) n *= 1.5;
    for (const auto& [seasonLow, seasonSpread, paceLow, paceSpread] :
         {std::array<double, 4>{0.3, 0.4, 1, 0.4}, std::array<double, 4>{0.6, 0.4, 1, 0.2}}) {
      const double seasonCut = seasonLow + seasonSpread * R();
      const double paceCut = paceLow + paceSpread * R();
      if (c > seasonCut && q > paceCut) n *= 1.5;
    }
  }
  return n;
}

}  // namespace

// The 1 added keeps the divisor above zero for a season length of 0. A team with 81 of 162 games
// played stands at 81 / 163, about 0.497.
double SeasonShareOf(int teamGamesPlayed, int rulesSeasonGames) {
  return std::min(static_cast<double>(teamGamesPlayed) / (rulesSeasonGames + 1), 1.0);
}

InjuryValues PrepareInjury(const InjuryInputs& in) {
  InjuryValues v;
  v.PlayerDurability = in.UniversalDurability != 0 ? in.UniversalDurability : in.Durability;
  // Runs after the universal rating is applied, so the alternate rating wins when both rules are
  // on.
  if (in.AlternateReality) v.PlayerDurability = in.AltDurability;
  const int position = MostPlayedPosition(in.FieldingGames);
  const double versatility = Versatility(in.FieldingGames);
  const double perGame = in.SeasonPlateAppearances / (in.RealBattingGames + 0.1);
  v.GamesMissedSoFar = in.TeamGamesPlayed - std::max(in.ReplayBattingGames, in.ReplayPitchingGames);

  v.ExpectedGamesMissed = ExpectedMissed(in, position, versatility, perGame);
  // With 12 games expected and 4 missed, 8.8 remain.
  v.GamesLeftToMiss = (v.ExpectedGamesMissed - v.GamesMissedSoFar) * 1.1;
  if (in.FieldingGames[2] >= RandomInt(10) + 3) v.GamesLeftToMiss *= 0.7;
  v.GamesLeftToMiss = std::max(v.GamesLeftToMiss, 0.0);
  const double pace = v.GamesMissedSoFar > 0 && v.ExpectedGamesMissed > 0
                          ? v.GamesMissedSoFar / v.ExpectedGamesMissed
                          : 1;

  double length = std::min(v.GamesLeftToMiss, LengthCap(in, v.PlayerDurability));
  double n = Odds(in, v, pace);

  // Any positive value below 3 becomes 3, so the chance is at best one in three. A value of 0 or
  // less stays below 1 and skips the draw.
  if (n > 0 && n < 3) {
    n = 3;
  } else {
    n = std::floor(n);
  }
  if (n >= 1 && RandomInt(static_cast<int>(std::min(n, 32767.0))) == 1) v.InjuryEligible = true;
  if (RandomInt(10) <= 3) v.InjuryEligible = false;

  const double r1 = R();
  const double r2 = R();
  length *= 1 + 0.3 * r1 - 0.3 * r2;
  // Early in the season a player who has hardly missed games gets shorter injuries.
  const bool earlySeason = in.SeasonShare < 0.1 + 0.3 * R();
  const bool fewMissed = v.GamesMissedSoFar < v.ExpectedGamesMissed * (0.1 + 0.15 * R());
  if (earlySeason && fewMissed) length *= 0.5 + 0.5 * R();
  // Applied after the random stretch so that the stretch cannot exceed the limit.
  if (in.MaximumInjury != 0) length = std::min(length, in.MaximumInjury + 1.0);
  v.InjuryLengthDays = length;
  return v;
}

}  // namespace zephra::store
