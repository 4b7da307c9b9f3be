/*
 * Turns season counts into usage limits and ratings: how long a player or catcher may go without
 * rest, how well a runner jumps, which roles a pitcher fills. The functions keep no state and do
 * not call one another; their results depend on the arguments alone.
 */
#include "store/formulas/usage/usage_formulas.h"

#include <algorithm>
#include <cmath>

#include "store/basics/numbers.h"

namespace zephra::store {

int MostPlayedPosition(const std::array<int, 10>& games) {
  int best = 0;
  for (int p = 1; p <= 9; ++p) {
    // While nothing is chosen the count to beat is 0, so the unused index 0 is never read.
    if (games[static_cast<std::size_t>(p)] > (best == 0 ? 0 : games[static_cast<std::size_t>(best)])) best = p;
  }
  return best;
}

int ConsecutiveDayLimit(const ConsecutiveDayInputs& in) {
  // Durability 7 gives about 18.5 days and 10 about 31.6, before the adjustments below.
  double limit = std::pow(std::max(in.Durability, 0), 1.5);
  const int games = std::max(in.RealBattingGames, in.RealPitchingGames);
  // A man who played nearly every real game gets 199 whatever his durability; 159 of 162 is
  // enough. The factors below still apply to it.
  if (games >= 0.98 * in.EraSeasonGames) limit = 199;

  // The 0.1 avoids dividing by zero for a player without batting games.
  const double perGame = in.SeasonPlateAppearances / (in.RealBattingGames + 0.1);
  if (perGame < 2) {
    limit *= 1.4;
  } else if (perGame < 2.5) {
    limit *= 1.3;
  } else if (perGame < 3) {
    limit *= 1.2;
  } else if (perGame < 3.5) {
    limit *= 1.1;
  }

  switch (in.PrimaryPosition) {
    case 1:
      // Pitchers are held to 7 days here, while the floor at the end lifts everyone else to at
      // least 7.
      limit = std::min(limit, 7.0);
      break;
    case 2:
      limit *= 0.9;
      if (in.Durability <= 7) limit *= 0.85;
      break;
    case 4:
    case 6:
      limit *= 0.9;
      break;
    case 3:
    case 5:
    case 8:
      limit *= 0.95;
      break;
    default:
      break;
  }

  // A player used far more often than in his real season tires sooner.
  if (in.PrimaryPosition >= 2 && in.ReplayBattingGames > 0.15 * in.RealBattingGames + 3 && in.SideSeasonGames > 20 &&
      in.TeamGamesPlayed > 10) {
    // Compares the share of games played in the replay with the real one. Real 81 of 162 is 0.5
    // and replay 30 of 50 is 0.6, so the ratio 1.2 cuts the limit to 80%.
    const double realRate = static_cast<double>(in.RealBattingGames) / in.SideSeasonGames;
    const double replayRate = static_cast<double>(in.ReplayBattingGames) / in.TeamGamesPlayed;
    if (realRate > 0) {
      const double ratio = replayRate / realRate;
      if (ratio >= 1.25) {
        limit *= 0.7;
      } else if (ratio >= 1.15) {
        limit *= 0.8;
      } else if (ratio >= 1.05) {
        limit *= 0.9;
      }
    }
  }

  limit = std::min(limit, 999.0);
  if (in.PrimaryPosition > 1) limit = std::max(limit, 7.0);
  return static_cast<int>(Int(limit));
}

std::optional<int> StealJumpRating(const StealJumpInputs& in) {
  if (in.H > 400 || in.H < 0 || in.HR > 110 || in.BB < 0 || in.BB > 400) return std::nullopt;
  const int timesOnFirst = in.H - in.Doubles - in.Triples - in.HR + in.BB + in.HBP + 1;
  if (timesOnFirst <= 0) return std::nullopt;
  // With no caught stealing on record, attempts are taken as one and a half times the steals: 20
  // steals count as 30 attempts.
  const double attempts = in.CS == 0 ? 1.5 * in.SB : in.SB + in.CS;
  // 30 attempts in 150 times on first give 40 x 0.2^1.2, about 5.8, for a rating of 106. The caps
  // below stop a handful of attempts in few chances from rating high.
  double jump = 40 * std::pow(attempts / timesOnFirst, 1.2);
  if (attempts < 3) {
    jump = std::min(jump, 4.0);
  } else if (attempts < 5) {
    jump = std::min(jump, 5.0);
  } else if (attempts < 7) {
    jump = std::min(jump, 6.0);
  }
  return static_cast<int>(RoundHalfEven(std::clamp(100 + jump, 100.0, 110.0)));
}

// Shares of games set the first levels and the later lines correct them, so their order matters.
// With 40 games, 37 starts and 1 save, relief is 1 by share but closer is 2, since the save came
// in 3 relief games; relief is then raised to 2.
PitcherRoleLevels PitcherRoles(int games, int starts, int saves) {
  PitcherRoleLevels r;
  if (games == 0) return r;
  const double g = games;
  const double startShare = starts / g;
  r.Starter = startShare > 0.25 ? 2 : startShare > 0.05 ? 1 : 0;
  const double reliefShare = (games - starts) / g;
  r.Relief = reliefShare > 0.3 ? 2 : reliefShare > 0.05 ? 1 : 0;
  if (starts < games) {
    const double saveShare = saves / static_cast<double>(games - starts);
    r.Closer = saveShare > 0.2 ? 2 : saveShare > 0.05 ? 1 : 0;
  }
  if (saves == 0) r.Closer = 0;
  if (starts == 0) r.Starter = 0;
  // A pitcher who only started is a pure starter, even with saves on record.
  if (starts == games) r = {2, 0, 0};
  if (r.Relief < r.Closer) r.Relief = r.Closer;
  return r;
}

double CatcherMaxConsecutiveFor(int gamesCaught, int seasonGames) {
  const double c = gamesCaught;
  const double s = std::max(seasonGames, 1);
  const double share = c / s;
  double result = 199;
  if (share < 0.99) {
    // The ratio of games caught to games off is the base value; the small term keeps the divisor
    // above zero.
    result = 1.5 * c / (s - c + 0.001);
    if (c >= 10) {
      if (share >= 0.9) {
        // Starts at 12 for a 0.9 share, the same as the top floor below, and climbs steeply: 150
        // of 162 games gives about 25.
        result = (share - 0.9) * 500 + 12;
      } else {
        static constexpr struct {
          double share;
          double floor;
        } kFloors[] = {{0.85, 12}, {0.8, 11}, {0.75, 10}, {0.6, 9}, {0.5, 8}, {0.4, 7}, {0.3, 5}, {0.15, 4}};
        // The first match ends the search, so the shares must stay in descending order. Catching
        // 120 of 162 gives about 4.3 by the ratio and is lifted to 9 by the 0.6 row.
        for (const auto& f : kFloors) {
          if (share >= f.share) {
            result = std::max(result, f.floor);
            break;
          }
        }
      }
    }
  }
  return std::clamp(result, 3.0, 199.0);
}

int EstimatedExtraBases(double eraExtraBaseRate, double eraHitsRate, int hitsAllowed) {
  if (hitsAllowed == 0 || eraHitsRate <= 0) return 0;
  // Adding 0.5 before taking the whole part rounds to the nearest count: rates of 45 and 260 with
  // 200 hits allowed give 34.6, so 35.
  return static_cast<int>(Int(eraExtraBaseRate / eraHitsRate * hitsAllowed + 0.5));
}

}  // namespace zephra::store
