/*
 * Builds the league totals that LeagueFieldingRate later divides, one player per call. The sums
 * only grow, so ClearFieldingSums has to run before a fresh pass over the players, or each is
 * counted twice.
 */
#include "store/stats/run_estimate_table.h"

namespace zephra::store {

namespace {
constexpr int kReplaySet = 2;
constexpr int kCatcher = 2;
constexpr int kFirstOutfield = 7;
}  // namespace

void AddPlayerFieldingSums(const PlayerRecord& p, const PlayerRecord2& p2, RunEstimateTable& table) {
  for (int pos = 1; pos <= 9; ++pos) {
    const int outs = p2.OutsAtPosition(pos, kReplaySet);
    // A position without outs is skipped whole, so stray counts there never enter the sums without
    // the outs they are divided by.
    if (outs <= 0) continue;
    const FieldingStatLine& f = p.Fielding(pos, kReplaySet);
    PositionFieldingSums& sums = table.LeagueFielding[pos];
    sums.DefensiveOuts += outs;
    sums.Putouts += f.PO;
    sums.Assists += f.A;
    sums.Errors += f.E;
    sums.DoublePlays += f.DP;
    sums.GreatPlays += f.Great;
    sums.PoorPlays += p2.PoorPlays(pos, kReplaySet);
    sums.FieldingCounter += p2.FieldingCounter(pos, kReplaySet);
    // Catching counts are kept once per player and not by position, so they are added in this one
    // pass of the loop.
    if (pos == kCatcher) {
      table.LeagueCatching.CaughtStealing += p.CaughtStealingVsCatcher[kReplaySet];
      table.LeagueCatching.StolenBases += p.StolenVsCatcher[kReplaySet];
      table.LeagueCatching.CatcherCounter += p2.CatcherCounter[kReplaySet];
    }
    if (pos >= kFirstOutfield) {
      sums.HomeRunsRobbed += p2.HomeRunsRobbed(pos, kReplaySet);
      sums.OutfieldCounter += p2.OutfieldCounter(pos, kReplaySet);
    }
  }
}

void ClearFieldingSums(RunEstimateTable& table) {
  for (int pos = 1; pos <= 9; ++pos) table.LeagueFielding[pos] = {};
  table.LeagueCatching = {};
}

}  // namespace zephra::store
