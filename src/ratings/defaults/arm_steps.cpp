/*
 * Derives outfield arm, catcher arm, passed-ball and double-play pivot ratings from real-season
 * fielding lines. The two arm steps make two passes over the league, first summing games and
 * assists for an average and then rating each player against it; the other two judge a player by
 * his own figures alone. The catcher arm step and the passed-ball step both write PBRate, so the
 * one run later decides it. The pivot step may also clear fielding games, which steps run after it
 * will see.
 */
#include <array>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kCatcher = 2;
constexpr int kSecondBase = 4;
constexpr int kShortstop = 6;
constexpr int kLeftField = 7;
constexpr int kCentreField = 8;
constexpr int kRightField = 9;

// Real-season games and assists summed over positions.
struct GamesAndAssists {
  double games = 0;
  double assists = 0;
};

GamesAndAssists AtPositions(const PlayerRecord& p, int first, int last) {
  GamesAndAssists sum;
  for (int position = first; position <= last; ++position) {
    sum.games += p.Fielding(position, 1).G;
    sum.assists += p.Fielding(position, 1).A;
  }
  return sum;
}

// The league's assists per game at the positions; 0 games means no league data.
GamesAndAssists LeagueAtPositions(int first, int last) {
  GamesAndAssists league;
  ForEachLeaguePlayer([&](const PlayerRecord& p) {
    const GamesAndAssists own = AtPositions(p, first, last);
    league.games += own.games;
    league.assists += own.assists;
  });
  return league;
}

std::uint8_t OutfieldArm(const PlayerRecord& p, double leagueArm) {
  const GamesAndAssists own = AtPositions(p, kLeftField, kRightField);
  if (own.games <= 0) return 0;
  // The rate is scaled so that a league-average arm comes to about 5, and the extra game damps
  // small samples. With a league arm of .05, 6 assists in 99 games give 5 * 6 / 100 / .05 = 6,
  // which becomes 7.5 for a right fielder and 4.5 for a left fielder.
  double v = static_cast<double>(store::Int(5 * own.assists / (own.games + 1) / leagueArm + 0.5));
  int position = kLeftField;
  // The comparisons are strict, so equal games favour left field over centre, and either of them
  // over right.
  if (p.Fielding(kCentreField, 1).G > p.Fielding(kLeftField, 1).G) position = kCentreField;
  if (p.Fielding(kRightField, 1).G > p.Fielding(position, 1).G) position = kRightField;
  if (position == kLeftField) v *= 0.75;
  if (position == kRightField) v *= 1.25;
  return RatingByte(v, 1, 9);
}

// Passed-ball ratings of a catcher with none, by games caught: up to each
// bound the rating.
constexpr std::array<std::pair<int, double>, 5> kCleanCatcherRatings{{{10, 5}, {30, 6}, {50, 7}, {100, 8}, {120, 9}}};

std::uint8_t PassedBallRating(const PlayerRecord& p) {
  const int caught = p.Fielding(kCatcher, 1).G;
  if (caught == 0) return 0;
  const double perGame = static_cast<double>(p.PassedBalls[1]) / caught;
  double rating = 10;
  if (perGame != 0) {
    // One passed ball in 40 games gives .25 / .025 = 10; ten in 100 games give 2.5.
    rating = 0.25 / perGame;
  } else {
    // A catcher without passed balls is rated by workload: 25 games give 6, and more than 120 keep
    // the 10 set above.
    for (const auto& [upTo, value] : kCleanCatcherRatings) {
      if (caught <= upTo) {
        rating = value;
        break;
      }
    }
  }
  return RatingByte(rating, 0, 10);
}

constexpr int kMostMiddleInfieldGames = 255;

std::uint8_t DoublePlayPivot(PlayerRecord& p) {
  store::FieldingStatLine& second = p.Fielding(kSecondBase, 1);
  store::FieldingStatLine& shortstop = p.Fielding(kShortstop, 1);
  const int played = second.G + shortstop.G;
  // A sum above the limit clears both game counts in the record itself. The sum taken before still
  // passes the next test, so g becomes 1 and the rating is capped at 3.
  if (played > kMostMiddleInfieldGames) {
    second.G = 0;
    shortstop.G = 0;
  }
  if (played <= 0) return 0;
  const int g = second.G + shortstop.G + 1;
  const double d = second.DP + shortstop.DP;
  // A rate of .66 double plays per game is worth 5 and each further .03 adds a point: 72 in 99
  // games is .72, or about 7.
  double v = 5 + (d / g - 0.66) / 0.03;
  // Regular play guarantees a minimum, so a low rate over many games cannot sink the rating.
  if (g >= 120) {
    v = std::max(v, 7.0);
  } else if (g >= 90) {
    v = std::max(v, 6.0);
  } else if (g >= 50) {
    v = std::max(v, 5.0);
  } else if (g >= 40) {
    v = std::max(v, 4.0);
  } else if (g >= 10) {
    v = std::max(v, 3.0);
  }
  // Few games limit the rating instead. From 10 to 19, a value above 6 drops to 5, while one of
  // exactly 6 stays.
  if (g < 5) {
    v = std::min(v, 3.0);
  } else if (g <= 9) {
    v = std::min(v, 4.0);
  } else if (g <= 19 && v > 6) {
    v = 5;
  }
  return RatingByte(v, 0, 10);
}

}  // namespace

void DefaultOutfieldArmRatings() {
  const GamesAndAssists league = LeagueAtPositions(kLeftField, kRightField);
  // Without league games there is no average to divide by, and existing ratings stay.
  if (league.games == 0) return;
  // The small addend keeps the divisor above zero when the league has games but no assists.
  const double leagueArm = league.assists / league.games + 0.001;
  ForEachLeaguePlayer([&](PlayerRecord& p) { p.OutfieldArm = OutfieldArm(p, leagueArm); });
}

void DefaultCatcherArmRatings() {
  const GamesAndAssists league = LeagueAtPositions(kCatcher, kCatcher);
  if (league.games == 0) return;
  const double leagueArm = league.assists / league.games + 0.0001;
  ForEachLeaguePlayer([&](PlayerRecord& p) {
    // Cleared before the games test, so a player who never caught ends with arm 0 but keeps his
    // PBRate.
    p.CatcherArm = 0;
    const double caught = p.Fielding(kCatcher, 1).G;
    if (caught == 0) return;
    // Eight passed balls in 99 games give 13 - 8 = 5.
    p.PBRate = RatingByte(13 - (p.PassedBalls[1] / (caught + 1)) * 100, 0, 9);
    const double arm = store::Int((p.Fielding(kCatcher, 1).A / (caught + 1)) * 5 / leagueArm + 0.5);
    p.CatcherArm = RatingByte(arm, 0, 9);
  });
}

void DefaultPassedBallRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.PBRate = PassedBallRating(p); });
}

void DefaultDoublePlayPivotRatings() {
  ForEachLeaguePlayer([](PlayerRecord& p) { p.DPPivot = DoublePlayPivot(p); });
}

}  // namespace zephra::ratings
