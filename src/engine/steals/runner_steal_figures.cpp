#include "engine/steals/runner_steal_figures.h"

#include <algorithm>
#include <array>

#include "game/helpers/matchup_players.h"
#include "store/basics/numbers.h"

namespace zephra::engine {

namespace {

// Whether anybody in the batting side's order has a real stolen base: an
// early team without any kept no steals at all.
bool OrderKeptSteals() {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.BattingOrder(c.BattingSide, spot));
    if (batter != nullptr && batter->BattingExtra[1].SB > 0) return true;
  }
  return false;
}

double StealsPerChance(const store::EraRecord& row) { return row.StolenBaseRate / (row.HitsRate + row.WalkRate + 1); }

// Steals estimated from the era's rate, his times on base and his running.
double EstimatedSteals(const store::PlayerRecord& runner, int& eraSeason) {
  eraSeason = std::max<int>(runner.Season, 1876);
  const int league = runner.League >= 1 && runner.League <= 5 ? runner.League : 1;
  const store::EraRecord& row = game::EraRow(league, eraSeason);
  const bool early = eraSeason < 1900;
  double rate = row.StolenBaseRate;
  if (rate < 35 && early) rate = 35;
  double r = rate / (row.HitsRate + row.WalkRate + 1);
  if (early && (row.StolenBaseRate < 1 || row.StolenBaseRate > 100)) r = StealsPerChance(game::EraRow(league, 1890));
  return (runner.SeasonBatting.AB + runner.SeasonBatting.BB) * r * (runner.BaseRun / 10.0);
}

// Real steals without a time caught in a season before 1940: the times
// caught were not kept, and the success rate of a runner who stole that
// often stands in.
double AttemptsWithoutCaught(double steals) {
  struct Rate {
    double Above;
    double Success;
  };
  constexpr std::array<Rate, 6> kRates = {{{40, 0.82}, {35, 0.80}, {25, 0.76}, {20, 0.72}, {10, 0.67}, {4, 0.66}}};
  double success = 0.60;
  for (const Rate& r : kRates) {
    if (steals > r.Above) {
      success = r.Success;
      break;
    }
  }
  return 1 + 1.1 * steals / success;
}

}  // namespace

RunnerStealFigures StealFiguresOf(const store::PlayerRecord& runner) {
  RunnerStealFigures f;
  const store::BattingExtraLine& real = runner.BattingExtra[1];
  const store::BattingExtraLine& replay = runner.BattingExtra[2];
  f.RealSteals = real.SB;
  f.RealCaught = real.CS;
  f.ReplaySteals = replay.SB;
  f.ReplayCaught = replay.CS;
  f.Specialist = runner.SeasonBatting.AB < 10 && real.SB > 10;
  f.Steals = real.SB;
  f.Caught = real.CS;
  if (runner.Season < 1920 && !OrderKeptSteals()) f.Steals = EstimatedSteals(runner, f.EstimatedSeason);
  f.Attempts = f.Steals + f.Caught;
  if (f.Caught == 0 && f.Steals > 0 && runner.Season < 1940) f.Attempts = AttemptsWithoutCaught(f.Steals);
  f.Attempts = std::max(f.Attempts, 1.0);
  f.SuccessPercent = static_cast<int>(store::RoundHalfEven(100 * f.Steals / f.Attempts));
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = runner.Batting(1, hand);
    f.RealAtBats += line.AB;
    f.WalksAndSingles += line.BB + line.H - line.Doubles - line.Triples - line.HR;
    f.ReplayAtBats += runner.Batting(2, hand).AB;
  }
  return f;
}

}  // namespace zephra::engine
