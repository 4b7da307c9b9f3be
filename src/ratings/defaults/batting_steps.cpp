/*
 * Derives the ground-ball/fly-ball type, batting type and hit-and-run rating from each player's
 * season batting line, writing them back into the league records. The first and last compare him
 * with an era row found by StepEraRow, while batting type uses fixed limits. The three steps read
 * none of each other's results, so their order does not matter.
 */
#include <cmath>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::EraRecord;
using store::PlayerRecord;

std::uint8_t BatterGroundFly(const PlayerRecord& p) {
  const BattingStatLine& b = p.SeasonBatting;
  if (!HasSeasonTotals(b)) return 100;
  const EraRecord* era = StepEraRow(p, EraRowRule{1, 2050, 2, 2000, 1},
                                    [](const EraRecord& r) { return r.HomeRunRate > 0; });
  if (era == nullptr) return 100;
  // Home runs per hit relative to the league: 20 in 149 hits is .133, and against a league ratio
  // of .08 that is 1.67, type 104. The positive home-run rate asked of the era row keeps this
  // divisor from being zero.
  const double x = (static_cast<double>(b.HR) / (b.H + 1)) / (era->HomeRunRate / era->HitsRate);
  std::uint8_t type = 100;
  if (x > 1.4) {
    type = 104;
  } else if (x > 1.15) {
    type = 103;
  } else if (x < 0.6) {
    type = 101;
  } else if (x < 0.85) {
    type = 102;
  }
  // Comes last so that a small sample overrides whatever the ratio chose.
  if (b.AB < 30) type = 100;
  return type;
}

std::uint8_t BattingType(const PlayerRecord& p) {
  const BattingStatLine& b = p.SeasonBatting;
  // With 20 home runs and 110 strikeouts in 499 at-bats this is 180 / 500 = .36, type 1.
  const double x = (3.5 * b.HR + b.K) / (b.AB + 1.0);
  int type = 0;
  if (x > 0.45) {
    type = 2;
  } else if (x > 0.3) {
    type = 1;
  }
  // A high-average hitter sprays the ball unless he hits many home runs.
  if (b.H / (b.AB + 1.0) >= 0.325 && b.HR < 40) --type;
  // The step down above can leave -1, which must become 0 before the cast to an unsigned byte
  // would make it 255.
  if (b.AB < 30 || b.HR < 5 || type < 0) type = 0;
  return static_cast<std::uint8_t>(type);
}

bool InCountRange(int value) { return value >= 0 && value <= 1000; }

std::uint8_t HitAndRunRating(const PlayerRecord& p) {
  const BattingStatLine& b = p.SeasonBatting;
  if (!InCountRange(b.K) || !InCountRange(b.H) || !InCountRange(b.BB) || !InCountRange(b.RBI)) return 0;
  // A league's contact rate; without averages it counts as 1.
  double contact = 1;
  const EraRecord* era = StepEraRow(p, EraRowRule{1, 2050, 2, 2009, 1},
                                    [](const EraRecord& r) { return r.StrikeoutRate < 1000; });
  // A strikeout rate below 1000 keeps contact above zero for the division that follows.
  if (era != nullptr) contact = (1000 - era->StrikeoutRate) / (1000 + era->WalkRate);
  double chances = b.AB + b.BB;
  if (chances < 1) chances = 1;
  // A batter who matches the league's contact gets 5. The fourth power widens small differences:
  // 10 percent better gives about 7.3, 10 percent worse about 3.3.
  double r = 5 * std::pow((b.AB - b.K) / chances / contact, 4);
  if (b.AB <= 5) {
    r = std::min(r, 4.0);
  } else if (b.AB <= 15) {
    r = std::min(r, 5.0);
  } else if (b.AB <= 30) {
    r = std::min(r, 6.0);
  }
  return RatingByte(r, 0, 10);
}

}  // namespace

void DefaultBatterGroundFlyRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.BatterGB = BatterGroundFly(p); });
}

void DefaultBattingTypeRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.BatterType = BattingType(p); });
}

void DefaultHitAndRunRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.HitAndRun = HitAndRunRating(p); });
}

}  // namespace zephra::ratings
