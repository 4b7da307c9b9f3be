/*
 * Rates the base running and the steal jump of the league's players from their real-season
 * batting. Each entry point walks the player table and stores one byte per record. Neither reads
 * the other's result, so they may run in either order.
 */
#include <array>
#include <cmath>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kMostSecondBaseGames = 200;

// The lowest steal-and-triple rate above which each base-running rating starts.
constexpr std::array<std::pair<double, double>, 9> kBaseRunningSteps{{{0.32, 10},
                                                                      {0.24, 9},
                                                                      {0.17, 8},
                                                                      {0.11, 7},
                                                                      {0.071, 6},
                                                                      {0.035, 5},
                                                                      {0.015, 4},
                                                                      {0.009, 3},
                                                                      {0.003, 2}}};

std::uint8_t BaseRunningRating(PlayerRecord& p) {
  const store::BattingStatLine& b = p.SeasonBatting;
  const store::BattingExtraLine& extra = p.BattingExtra[1];
  double n = b.H + b.BB + 1.0;
  double s = 1.05 * extra.SB + 0.9 * extra.CS + b.Triples;
  if (p.Season < 1900) s = 1.05 * extra.SB + 0.9 * extra.CS + 3.0 * b.Triples + b.Doubles;
  store::FieldingStatLine& second = p.Fielding(4, 1);
  // This writes through the reference: a count above 200 becomes 0 in the player's own record, for
  // later readers too.
  if (second.G > kMostSecondBaseGames) second.G = 0;
  if (p.Fielding(6, 1).G + second.G > 10) s += 1;
  if (s < 0) s = 0;
  // Small samples are padded: with nothing recorded, 1 / 36 = 0.028 gives rating 4 after 1920, not
  // the bottom step.
  if (n < 20) {
    n += 35;
    s += 1;
  }
  if (p.Season <= 1920) s *= 0.5;
  double rating = FirstExceeded(kBaseRunningSteps, s / n, 1.0);
  if (p.Season <= 1884) rating *= 1.35;
  return RatingByte(rating, 0, 10);
}

std::uint8_t StealJumpRating(const PlayerRecord& p) {
  const store::BattingStatLine& b = p.SeasonBatting;
  const store::BattingExtraLine& extra = p.BattingExtra[1];
  double r = 0;
  if (HasSeasonTotals(b)) {
    const double n = (b.H - b.Doubles - b.Triples - b.HR) + b.BB + b.HBP + 1.0;
    if (n > 0) {
      // With no caught stealing on record, attempts are taken as 1.5 times the steals. 30 steals
      // and 10 caught with n = 200 give 40 * 0.2^1.2 = 5.8, stored as 106.
      const double attempts = extra.CS != 0 ? extra.SB + extra.CS : 1.5 * extra.SB;
      r = 40 * std::pow(attempts / n, 1.2);
      // The caps overlap and the tightest wins: 2 attempts cannot lift the byte above 104.
      if (attempts < 3) r = std::min(r, 4.0);
      if (attempts < 5) r = std::min(r, 5.0);
      if (attempts < 7) r = std::min(r, 6.0);
    }
  }
  return static_cast<std::uint8_t>(RatingByte(100 + r, 100, 110));
}

}  // namespace

void DefaultBaseRunningRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.BaseRun = BaseRunningRating(p); });
}

void DefaultStealJumpRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.SBJump = StealJumpRating(p); });
}

}  // namespace zephra::ratings
