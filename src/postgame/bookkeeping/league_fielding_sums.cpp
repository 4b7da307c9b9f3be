#include "postgame/bookkeeping/side_books.h"
#include "store/sides.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;
constexpr int kCatcher = 2;
constexpr int kFirstOutfield = 7;

// Pitchers count wherever they are; others only on the side's team.
bool Counted(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.Pitching[kSeasonSet].G > 0 || (store::IsTeamPlayer(side, slot) && p.BattingExtra[kSeasonSet].G > 0);
}

void AddPlayer(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  store::RunEstimateTable& table = store::RunEstimates();
  for (int pos = 1; pos <= 9; ++pos) {
    const int outs = p2.OutsAtPosition(pos, kSeasonSet);
    if (outs <= 0) continue;
    const store::FieldingStatLine& f = p.Fielding(pos, kSeasonSet);
    store::PositionFieldingSums& sums = table.LeagueFielding[pos];
    sums.DefensiveOuts += outs;
    sums.Putouts += f.PO;
    sums.Assists += f.A;
    sums.Errors += f.E;
    sums.DoublePlays += f.DP;
    sums.GreatPlays += f.Great;
    sums.PoorPlays += p2.PoorPlays(pos, kSeasonSet);
    sums.FieldingCounter += p2.FieldingCounter(pos, kSeasonSet);
    if (pos == kCatcher) {
      table.LeagueCatching.CaughtStealing += p.CaughtStealingVsCatcher[kSeasonSet];
      table.LeagueCatching.StolenBases += p.StolenVsCatcher[kSeasonSet];
      table.LeagueCatching.CatcherCounter += p2.CatcherCounter[kSeasonSet];
    }
    if (pos >= kFirstOutfield) {
      sums.HomeRunsRobbed += p2.HomeRunsRobbed(pos, kSeasonSet);
      sums.OutfieldCounter += p2.OutfieldCounter(pos, kSeasonSet);
    }
  }
}

}  // namespace

void AddLeagueFieldingSums(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Counted(side, slot)) AddPlayer(side, slot);
  }
}

}  // namespace zephra::postgame
