/*
 * Decides whether the lead-off candidate on first or second gives way to a pinch runner, and
 * carries the change out. The facts are gathered into one RunnerCase, which passes a cheap check
 * of situation and manager before the costlier bench checks. The sending step takes the runner out
 * of the lineup, asks the pinch-run manager for a replacement, and puts him back if none was made.
 */
#include <cstdlib>

#include "engine/decisions/lineup_facts.h"
#include "engine/step/computer_decisions.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/pinch_run/pinch_run.h"
#include "manager/state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::engine {

namespace {

constexpr int kPinchRunTendency = 9;
// A value of BattingOrderPosition; a runner whose spot carries it is not replaced again.
constexpr int kPinchRunner = 12;
// Marks a pitcher who stays in; other values in that table are compared with the inning.
constexpr int kNeverPulled = 10;

// Filled in two stages: side and margin come before Considered, which may read nothing else, and
// the rest once a runner is picked.
struct RunnerCase {
  int side = 0;
  int base = 0;
  int slot = 0;
  int spot = 0;
  int position = 0;
  int margin = 0;  // the batting side's runs minus the fielding side's
  const store::PlayerRecord* runner = nullptr;
};

bool InLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  // Ten entries cover the designated hitter's place as well as the nine fielders, and a fielder
  // need not bat to be found.
  for (int i = 1; i <= 10; ++i) {
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

// A team player who has not been in this game.
bool Unused(int side, int slot) {
  return store::IsTeamPlayer(side, slot) && game::Game().Players.GameEntryCodes(side, slot) == 0 &&
         store::Sides().UsedInGame(side, slot) == 0;
}

bool Considered(const RunnerCase& k) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A runner on third alone is not a case for pinch running.
  if (c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0) return false;
  if (!(Zooming() || g.PlayWithoutScreen || (ComputerSide(k.side) && !HumanSubsOnly()))) return false;
  // In a nine-inning game this bars a change from the eighth on when either side is ahead by 3 or
  // more.
  if (c.Inning >= c.ScheduledInnings - 1 && std::abs(k.margin) > 2) return false;
  const int setting = store::Managers(store::Sides().SideTeam[k.side]).Tendencies[kPinchRunTendency];
  return InningSettingAllows(setting, c.Inning, c.ScheduledInnings);
}

bool BenchCoversPosition(const RunnerCase& k) {
  if (k.position < 1 || k.position > 9) return true;
  // The counts read on the next line come from this call, so it must run first.
  manager::BuildBenchAvailability();
  const int cover = manager::Bench().BenchCountAtPosition[k.position];
  const game::GameCounts& c = game::Game().Counts;
  // A single substitute for the position is held back early: with nine innings scheduled, one is
  // enough only from the seventh.
  return cover > 0 && !(cover == 1 && c.Inning <= c.ScheduledInnings - 3);
}

// Late with a lead, his glove must be matched from the bench.
bool GloveMatched(const RunnerCase& k) {
  const game::GameCounts& c = game::Game().Counts;
  // Position 1 is left out, as PitcherMayLeave decides about pitchers.
  if (k.margin <= 0 || c.Inning < c.ScheduledInnings - 1 || k.position < 2 || k.position > 9) return true;
  const store::SideFieldingTables& ratings = store::FieldingTables();
  const int his = ratings.FieldingValues(k.side, k.slot)[k.position];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Unused(k.side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, slot);
    if (p.BattingExtra[3].G > 0 || p.Pitching[3].G > 0) continue;
    // An equal rating is enough, and the first such player ends the search.
    if (ratings.FieldingValues(k.side, slot)[k.position] >= his) return true;
  }
  return false;
}

bool FasterRunnerOnBench(const RunnerCase& k) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Unused(k.side, slot) || InLineup(k.side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, slot);
    if (p.Pitching[1].G > 1) continue;
    // The bench runner needs at least 4 and must reach the runner's own rating plus a small draw.
    if (p.BaseRun > 3 && p.BaseRun >= k.runner->BaseRun + store::RandomInt(2)) return true;
  }
  return false;
}

bool PitcherMayLeave(const RunnerCase& k) {
  if (k.position != 1) return true;
  const game::GameState& g = game::Game();
  const int when = k.runner->PinchHitForWhen[manager::ScoreSituation(k.margin)];
  // A value of 7 keeps the pitcher in through the sixth for this score situation.
  if (when == kNeverPulled || when > g.Counts.Inning) return false;
  const int thrown = g.PitchesThrown(k.side, k.slot);
  // A pitcher with PullWhenTired equal to 1 also stays until he has thrown his estimated pitch
  // count.
  return !(thrown < store::FatigueTables().EstimatedPitchCount(k.side, k.slot) && k.runner->PullWhenTired == 1);
}

bool Replaced(const RunnerCase& k) {
  const game::GameCounts& c = game::Game().Counts;
  if (!BenchCoversPosition(k)) return false;
  const bool tied = k.margin == 0;
  // In a tie, a runner on first is left alone when another runner is ahead of him.
  if (k.base == 1 && (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0) && tied) return false;
  // Runners rated 8 or more stay, and a change is made only before the first pitch to a batter.
  if (k.runner->NeverPullForPinchRunners != 0 || k.runner->BaseRun >= 8 || c.Balls != 0 || c.Strikes != 0) {
    return false;
  }
  if (!GloveMatched(k) || !FasterRunnerOnBench(k)) return false;
  if (c.BattingOrderPosition(k.side, k.spot) == kPinchRunner || !PitcherMayLeave(k)) return false;
  if (k.runner->UseAsPinchRunner != 0) return false;
  if (k.runner->UseAsLateDefensiveSub != 0 && c.Inning >= c.ScheduledInnings - 1) return false;
  return c.Outs != 3 && !(std::abs(k.margin) > 4 && c.Inning > c.ScheduledInnings - 1);
}

void SendPinchRunner(const RunnerCase& k) {
  game::GameCounts& c = game::Game().Counts;
  // Remembers whether he really holds the position, so that the undo below cannot overwrite
  // another fielder.
  const bool fielded = k.position >= 1 && k.position <= 10 && c.Fielders(k.side, k.position) == k.slot;
  // The spot and position are emptied before the search for a vacant position, so that his own
  // place is among those found.
  c.BattingOrder(k.side, k.spot) = 0;
  if (fielded) c.Fielders(k.side, k.position) = 0;
  manager::PinchRunTables& run = manager::PinchRun();
  run.PinchRunnerSpot = k.spot;
  run.PinchRunTarget = k.slot;
  // Not forced, unlike the replacement of a runner who has left; the request may end without a new
  // runner.
  run.ForcedPinchRun = false;
  run.VacantPosition = HighestEmptyPosition(k.side);
  c.CurrentRunnerBase = k.base;
  manager::ManagePinchRunning();
  if (run.PinchRunnerMade) return;
  // Without a new runner the lineup must be restored, or the side would play on with a hole in it.
  c.BattingOrder(k.side, k.spot) = k.slot;
  if (fielded) c.Fielders(k.side, k.position) = k.slot;
}

}  // namespace

void ConsiderPinchRunner() {
  const game::GameCounts& c = game::Game().Counts;
  RunnerCase k;
  k.side = c.BattingSide;
  k.margin = c.TeamRuns[k.side] - c.TeamRuns[c.FieldingSide];
  if (!Considered(k)) return;
  // With both bases occupied the runner on first is the one considered.
  k.base = c.RunnerOnBase[1] != 0 ? 1 : 2;
  k.slot = c.RunnerOnBase[k.base];
  k.runner = game::PlayerAt(k.side, k.slot);
  k.spot = 0;
  for (int spot = 1; spot <= 9 && k.spot == 0; ++spot) {
    if (c.BattingOrder(k.side, spot) == k.slot) k.spot = spot;
  }
  // A runner missing from the batting order is left alone, since spot 0 could not be emptied and
  // restored.
  if (k.runner == nullptr || k.spot == 0) return;
  k.position = c.BattingOrderPosition(k.side, k.spot);
  WorkOnSide(k.side);
  if (Replaced(k)) SendPinchRunner(k);
}

}  // namespace zephra::engine
