/*
 * Adds up the players' season counts, turns them into the era row's rates per 1000 at-bats, and
 * gives players without strikeouts an estimate from that row. The players come from the shared
 * player table, so it must hold the season being worked on. FillMissingStrikeouts reads the
 * strikeout rate StoreEraAverages writes, so the row has to be filled before it runs.
 */
#include "tools/data/seasons/era_averages.h"

#include <algorithm>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"

namespace zephra::tools::data {

namespace {

constexpr double kLowestStrikeoutRate = 10;
constexpr double kLowestStolenBaseRate = 15;
constexpr double kStolenBaseRateInstead = 39;

// Adding 0.5 before Int rounds to a whole rate: 1400 hits in 5300 at-bats are 264.15, stored as
// 264. atBats must not be 0.
double PerThousand(std::int64_t count, std::int64_t atBats) {
  return static_cast<double>(store::Int(static_cast<double>(count) / static_cast<double>(atBats) * 1000 + 0.5));
}

}  // namespace

SeasonCounts SumSeasonCounts() {
  SeasonCounts c;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = tables.LeaguePlayers(n);
    c.AB += p.SeasonBatting.AB;
    c.H += p.SeasonBatting.H;
    c.Doubles += p.SeasonBatting.Doubles;
    c.Triples += p.SeasonBatting.Triples;
    c.HR += p.SeasonBatting.HR;
    c.BB += p.SeasonAgainst.BB;
    c.BatterStrikeouts += p.SeasonBatting.K;
    c.PitcherStrikeouts += p.SeasonAgainst.K;
    c.SB += p.BattingExtra[1].SB;
    // Errors are summed over fielding positions 1 to 9, as a player may have several.
    for (int position = 1; position <= 9; ++position) c.Errors += p.Fielding(position, 1).E;
  }
  return c;
}

void StoreEraAverages(int league, int season, const SeasonCounts& c) {
  if (c.AB <= 0) return;
  store::EraRecord& row = store::EraTable(league, season);
  row.HitsRate = PerThousand(c.H, c.AB);
  row.DoublesRate = PerThousand(c.Doubles, c.AB);
  row.TriplesRate = PerThousand(c.Triples, c.AB);
  row.HomeRunRate = PerThousand(c.HR, c.AB);
  row.WalkRate = PerThousand(c.BB, c.AB);
  // The larger of the two sums is used, so a season with strikeouts recorded on one side only
  // still gets a rate.
  row.StrikeoutRate = PerThousand(std::max(c.BatterStrikeouts, c.PitcherStrikeouts), c.AB);
  if (row.StrikeoutRate < kLowestStrikeoutRate) row.StrikeoutRate = store::EraTable(1, season).StrikeoutRate;
  row.StolenBaseRate = PerThousand(c.SB, c.AB);
  if (row.StolenBaseRate < kLowestStolenBaseRate) row.StolenBaseRate = kStolenBaseRateInstead;
  row.ErrorRate = PerThousand(c.Errors, c.AB);
}

void FillMissingStrikeouts(const std::filesystem::path& folder, int league, int season) {
  const double perAtBat = store::EraTable(league, season).StrikeoutRate / 1000;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    // A recorded strikeout total is never replaced.
    if (p.SeasonBatting.K != 0) continue;
    p.SeasonBatting.K = store::ClampToInt16(store::RoundHalfEven(p.SeasonBatting.AB * perAtBat));
    store::BattingStatLine& left = p.Batting(1, 1);
    left.K = store::ClampToInt16(store::RoundHalfEven(left.AB * perAtBat));
    // The second part is what remains, so both always add up to the season. With 30 at-bats, 15 of
    // them in the first part, and a rate of 100, the season gets 3 and the first part 2 (1.5
    // rounded); the second gets 1, where rounding it separately would give 2 and a sum of 4.
    p.Batting(1, 2).K = static_cast<std::int16_t>(p.SeasonBatting.K - left.K);
  }
  store::WriteLeaguePlayers(folder);
}

}  // namespace zephra::tools::data
