/*
 * Works out a pool pitcher's earned run average and, from it and the batting against him, his
 * clutch rating. The caller passes the average from the first function to the second and must use
 * the same stat set for both.
 */
#include "ratings/clutch_rating.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_counts.h"
#include "teams/draft/pool/pool_steps.h"

namespace zephra::teams {

double PoolRunAverage(const store::PlayerRecord& p, int statSet) {
  const store::PitchingStatLine& line = p.Pitching[statSet];
  // Avoids dividing by zero innings; a pitcher without outs gets 0.
  if (line.Outs < 1) return 0;
  // 40 earned runs in 360 outs are 360 / 120, an average of 3.00.
  const double runAverage = line.ER * 9.0 / (line.Outs / 3.0);
  return runAverage > 0 ? store::ShownValue(runAverage, 2) : runAverage;
}

// A pool player's saves leave his rating as his runs give it.
std::uint8_t PoolClutchRating(const store::PlayerRecord& p, int statSet, double runAverage) {
  // The rating takes one total, so the two split lines are added first.
  const store::BattingCounts against = store::CountsOf(p.Against(statSet, 1)) + store::CountsOf(p.Against(statSet, 2));
  return ratings::ClutchRating(against, runAverage, 0, ratings::ClutchSaves::Ignored);
}

}  // namespace zephra::teams
