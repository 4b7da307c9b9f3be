#include <algorithm>
#include <array>

#include "store/basics/numbers.h"
#include "teams/draft/pool/pool_steps.h"

namespace zephra::teams {

namespace {

struct ClutchBand {
  double Low;
  double High;
  std::uint8_t Rating;
};

// Tested in order, both ends included; the first band that holds the ratio wins.
constexpr std::array<ClutchBand, 9> kClutchBands{{{1.20, 1.25, 9},
                                                   {1.15, 1.20, 8},
                                                   {1.10, 1.15, 7},
                                                   {1.05, 1.10, 6},
                                                   {0.95, 1.05, 5},
                                                   {0.90, 0.95, 4},
                                                   {0.85, 0.90, 3},
                                                   {0.80, 0.85, 2},
                                                   {0.01, 0.80, 1}}};

}  // namespace

double PoolRunAverage(const store::PlayerRecord& p, int statSet) {
  const store::PitchingStatLine& line = p.Pitching[statSet];
  if (line.Outs < 1) return 0;
  const double runAverage = line.ER * 9.0 / (line.Outs / 3.0);
  return runAverage > 0 ? store::ShownValue(runAverage, 2) : runAverage;
}

std::uint8_t PoolClutchRating(const store::PlayerRecord& p, int statSet, double runAverage) {
  if (runAverage == 0) return 0;
  double ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sh = 0, sf = 0;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& line = p.Against(statSet, split);
    ab += line.AB;
    h += line.H;
    doubles += line.Doubles;
    triples += line.Triples;
    hr += line.HR;
    bb += line.BB;
    hbp += line.HBP;
    sh += line.SH;
    sf += line.SF;
  }
  const double plateAppearances = ab + hbp + bb + sh + sf;
  const double totalBases = h + doubles + 2 * triples + 3 * hr;
  const double runsCreated =
      (h + bb + hbp) * (totalBases + 0.26 * (bb + hbp) + 0.52 * (sh + sf)) / std::max(1.0, plateAppearances);
  const double perGame = runsCreated / std::max(1.0, (ab - h) / 26) / 1.2;
  const double ratio = perGame / 1.075 / runAverage;
  if (ratio > 1.25) return 10;
  for (const ClutchBand& band : kClutchBands) {
    if (ratio >= band.Low && ratio <= band.High) return band.Rating;
  }
  return 0;
}

}  // namespace zephra::teams
