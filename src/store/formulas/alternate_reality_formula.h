#pragma once

#include <cstdint>

namespace zephra::store {

// The counts of one side of a player's real season: as batter, or of the
// batters against him as pitcher.
struct SeasonCounts {
  int AB = 0;
  int H = 0;
  int Doubles = 0;
  int Triples = 0;
  int HR = 0;
  int BB = 0;
  int K = 0;
};

// The era's rates per 1000 at-bats.
struct EraRates {
  double Hits = 0;
  double Doubles = 0;
  double Triples = 0;
  double HomeRuns = 0;
  double Walks = 0;
  double Strikeouts = 0;
};

struct AlternateRealityInputs {
  int StoredSeason = 0;  // the season as his record holds it
  int Durability = 0;
  int GamesPitched = 0;  // real season
  int SeasonAgainstAB = 0;
  SeasonCounts Batting;  // his real season as batter
  SeasonCounts Against;  // the two real lines against him as pitcher, summed
  EraRates Era;
};

// Percentages of the era's rates (100 = league average) and a durability.
struct AlternateRealityDraw {
  std::int16_t HitIndex = 0;
  std::int16_t HomeRunIndex = 0;
  std::int16_t TripleIndex = 0;
  std::int16_t DoubleIndex = 0;
  std::int16_t WalkIndex = 0;
  std::int16_t StrikeoutIndex = 0;
  std::int16_t HitsAllowedIndex = 0;
  std::int16_t HomeRunsAllowedIndex = 0;
  std::int16_t TriplesAllowedIndex = 0;
  std::int16_t DoublesAllowedIndex = 0;
  std::int16_t WalksAllowedIndex = 0;
  std::int16_t StrikeoutsPitchedIndex = 0;
  std::uint8_t Durability = 0;
  bool operator==(const AlternateRealityDraw&) const = default;
};

// Draws a player's abilities around his real ones, pulled towards the
// league average when his sample is small.
AlternateRealityDraw DrawAlternateReality(const AlternateRealityInputs& in);

// The season whose era rates are used: outside 1876..2050 it is 2011.
int AlternateRealityEraSeason(int season);

// The league whose era rates are used: 0 or above 2 is league 1.
int AlternateRealityEraLeague(int league);

}  // namespace zephra::store
