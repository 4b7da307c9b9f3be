/*
 * Rates pitchers for holding runners, ground-ball or fly-ball tendency and clutch pitching. Each
 * public step walks the league's players and stores one rating in the record. Hold and type
 * compare what batters did against the pitcher with the era row for his season and league, and
 * fall back on a neutral value without a usable row. The hold rating also repairs impossible
 * opponent counts in the record, which the later steps then see.
 */
#include <array>

#include "ratings/clutch_rating.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_texts.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::EraRecord;
using store::PlayerRecord;

// Seasons 1 to 2050 and leagues 1 to 2 are accepted as they are; the default row is season 2000,
// league 1.
constexpr EraRowRule kPitchingEraRule{1, 2050, 2, 2000, 1};
constexpr int kMostWalksAgainstLefties = 350;
constexpr int kMostAtBatsAgainstLefties = 1200;

// Both real-season lines of what batters did against him.
store::BattingCounts OpponentSplits(const PlayerRecord& p) {
  return store::CountsOf(p.Against(1, 1)) + store::CountsOf(p.Against(1, 2));
}

// The two kept counts must be copied out before the reset overwrites them.
void ClearOpponentCounts(BattingStatLine& line) {
  const std::uint8_t hitByPitch = line.HBP;
  const std::uint8_t intentional = line.IBB;
  line = BattingStatLine{};
  line.HBP = hitByPitch;
  line.IBB = intentional;
}

// A pitcher throwing neither left nor right counts as a right-hander.
double HoldBase(const PlayerRecord& p) { return p.Throws.Str() == "L" ? 7.0 : 4.0; }

// Starts from the base for the throwing hand and moves it by how far strikeouts and walks per out
// differ from the league's. A right-hander with kw = 200 and n = 500 has 0.4; a league with 150
// strikeouts, 90 walks and 250 hits per 1000 has 240 / 750 = 0.32. So b = 4 - 20 * 0.08 = 2.4. No
// games give 0.
std::uint8_t HoldRating(PlayerRecord& p) {
  if (p.Pitching[1].G == 0) return 0;
  double b = HoldBase(p);
  BattingStatLine& left = p.Against(1, 1);
  BattingStatLine& right = p.Against(1, 2);
  if (left.BB > kMostWalksAgainstLefties) left.BB = kMostWalksAgainstLefties;
  const double kw = left.K + left.BB + right.K + right.BB;
  // Clearing both lines makes n 0 below, so such a pitcher keeps his base although kw was summed
  // before.
  if (left.AB > kMostAtBatsAgainstLefties || left.AB < 0) {
    ClearOpponentCounts(left);
    ClearOpponentCounts(right);
    p.Pitching[1].ER = 0;
  }
  const double n = (left.AB - left.H) + (right.AB - right.H);
  // Without a league to compare with he keeps his base.
  const EraRecord* era = StepEraRow(p, kPitchingEraRule, [](const EraRecord& r) { return r.HitsRate < 1000; });
  // Accepting just rows with HitsRate below 1000 keeps the divisor positive.
  if (era != nullptr && kw > 0 && n > 0) {
    b -= 20 * (kw / n - (era->StrikeoutRate + era->WalkRate) / (1000 - era->HitsRate));
  }
  // Keeps a poor result apart from the 0 that means no games pitched.
  if (b < 1) b = 1;
  return RatingByte(b, 0, 10);
}

// The first bound that m exceeds (fly-ball side) or falls under (ground-ball side).
struct TypeStep {
  double bound;
  bool above;
  std::uint8_t type;
};
// Within each side the most extreme bound comes first, because the search stops at the first
// match. 1.25 misses 1.5 and 1.35 and gives 106; 0.7 gives 103; 1.0 matches no row and stays 100.
constexpr std::array<TypeStep, 8> kPitcherTypes{{{1.5, true, 108},
                                                 {1.35, true, 107},
                                                 {1.2, true, 106},
                                                 {1.05, true, 105},
                                                 {0.5, false, 101},
                                                 {0.65, false, 102},
                                                 {0.8, false, 103},
                                                 {0.95, false, 104}}};

std::uint8_t PitcherType(const PlayerRecord& p) {
  const BattingStatLine& t = p.SeasonAgainst;
  if (!HasSeasonTotals(t)) return 100;
  const EraRecord* era = StepEraRow(p, kPitchingEraRule,
                                    [](const EraRecord& r) { return r.HomeRunRate + r.DoublesRate > 0; });
  if (era == nullptr) return 100;
  const double league = (era->HomeRunRate + era->DoublesRate) / era->HitsRate;
  // The added 1 avoids dividing by zero hits. 20 homers and 30 doubles in 199 hits give 0.25;
  // against a league 0.2 that makes m = 1.25.
  const double m = (static_cast<double>(t.HR) + t.Doubles) / (t.H + 1) / league;
  std::uint8_t type = 100;
  for (const TypeStep& step : kPitcherTypes) {
    if (step.above ? m > step.bound : m < step.bound) {
      type = step.type;
      break;
    }
  }
  // Small samples are pulled back: 101 needs 150 at-bats, and below 30 the type is 100 whatever m
  // says.
  if (type == 101 && t.AB < 150) type = 102;
  if (t.AB < 30) type = 100;
  return type;
}

constexpr int kMostClutchInnings = 500;

// More than 500 innings, like no out, is no earned-run average.
std::uint8_t ClutchRatingOf(const PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[1];
  const int outs = line.Outs;
  double earned = 0;
  // Exactly 1500 outs still count; 1501 leave the average at 0. The value is read back from the
  // formatted text, so it has that text's precision.
  if (outs > 0 && outs / 3.0 <= kMostClutchInnings) earned = store::Val(store::EarnedRunAverageText(line.ER, outs));
  return ClutchRating(OpponentSplits(p), earned, line.Sv, ClutchSaves::ReplaceBelowSeven);
}

}  // namespace

void DefaultHoldRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.HoldRunners = HoldRating(p); });
}

void DefaultPitcherTypeRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.PitcherType = PitcherType(p); });
}

void DefaultClutchPitchingRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.ClutchPitching = ClutchRatingOf(p); });
}

}  // namespace zephra::ratings
