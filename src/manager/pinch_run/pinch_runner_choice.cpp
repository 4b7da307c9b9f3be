/*
 * Finds the best man on the bench to run for a player on base and hands him over to be entered.
 * ManagePinchRunning fills a RunCase from the game state and the shared PinchRun tables, and a
 * chosen run must first pass ChoiceGate. Search then filters each roster slot, scores those left
 * with ForcedScore or ChosenScore, adjusts the result in CommonScore and keeps the highest. Scores
 * only rank men within one search. A forced run skips several of the filters, because the runner
 * has to be replaced.
 */
#include <algorithm>
#include <optional>

#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/pinch_run/pinch_run.h"
#include "manager/pinch_run/pinch_runner_entry.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

struct RunCase {
  int side = 1;
  int other = 2;
  int runnerSlot = 0;
  const store::PlayerRecord* runner = nullptr;
  int spotPosition = 0;  // Q: the position of the runner's spot
  bool forced = false;
  int inning = 1;
  int scheduled = 9;
  int margin = 0;  // the side's runs minus the opponent's
  // The size of the margin without its sign.
  int difference = 0;
  bool relaxed = false;  // the catcher and the lone starter may run too
};

// Marks a running specialist, not just a fast man: 3 at-bats and 15 steals qualify, 400 at-bats
// and 60 steals do not.
bool Speedy(const store::PlayerRecord& p) { return p.SeasonBatting.AB < 10 && p.BattingExtra[1].SB > 10; }

bool InLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= 9; ++i) {
    // Both lists are needed: with a designated hitter, the pitcher is in the field but not in the
    // batting order.
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

// Step 5: who may not run at all.
bool Excluded(const RunCase& k, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, slot);
  if (!store::IsTeamPlayer(k.side, slot) || slot == k.runnerSlot || InLineup(k.side, slot)) return true;
  // PutInPinchRunner gives each man it enters a code above 0, so this also stops him from being
  // picked again.
  if (g.Players.GameEntryCodes(k.side, slot) > 0 || store::Sides().UsedInGame(k.side, slot) == 1) return true;
  if (p.Pitching[3].G > 0 || g.PitchesThrown(k.side, slot) > 0) return true;
  if (k.relaxed) return false;
  // The only pitcher used so far is held back while the opponents have no hit.
  if (g.PitchersUsedCount[k.side] <= 1 && g.PitchersUsed(k.side, 1) == slot && g.Counts.TeamHits[k.other] == 0) {
    return true;
  }
  // A man with more than four games at position 2 is held back, unless he is set as a pinch runner
  // or position 2 is itself vacant.
  return p.UseAsPinchRunner != 1 && p.Fielding(2, 1).G > 4 && PinchRun().VacantPosition != 2;
}

bool ExcludedByChoice(const RunCase& k, const store::PlayerRecord& p) {
  // The player's own setting overrides both the pitcher test and the rank test below.
  if (p.UseAsPinchRunner == 1) return false;
  if (p.Pitching[1].G > 1 && p.BaseRun < RandomInt(2) + 8) return true;
  int best = std::max(p.PinchHitRank[1], static_cast<std::uint8_t>(0));
  for (int position = 2; position <= 9; ++position) {
    best = std::max({best, static_cast<int>(p.DepthRank(position, 1)), static_cast<int>(p.DepthRank(position, 2))});
  }
  // The largest rank number decides: a 3 or higher at any position, or as a pinch hitter, holds
  // him back before the 5th inning.
  return best >= 3 && k.inning < 5;
}

// A bench player worth keeping for a later turn.
bool WorthKeeping(const store::PlayerRecord& p) {
  const store::BattingStatLine& b = p.SeasonBatting;
  // The zero case avoids a division by zero for a man without an at-bat.
  const double average = b.AB > 0 ? static_cast<double>(b.H) / b.AB : 0;
  return (b.H > 30 && average >= 0.291) || b.HR > RandomInt(10) + 10 || (b.H > 100 && average >= 0.271) ||
         p.Range[2] > 4 || p.Range[8] > 4 || p.Range[6] > 4 || p.Range[4] > 5 || p.Range[5] > 5 ||
         (b.AB > RandomInt(100) + 300 && average >= 0.201) || p.Pitching[1].G > 49;
}

// Step 7 for a chosen (not forced) runner: -1 stops the whole search, no
// value drops him for the next man. A score of 0 keeps him: the rules for
// both kinds of run still weigh him.
std::optional<double> ChosenScore(const RunCase& k, const store::PlayerRecord& p) {
  // Replacing the pitcher needs at least three available relievers. This depends on the runner and
  // not on the candidate, so trying another man would not help and the search stops.
  if (Bench().AvailableRelieverCount[k.side] < 3 && game::Game().Counts.Fielders(k.side, 1) == k.runnerSlot) return -1;
  double s = 10.0 * p.BaseRun;
  // Late, the running rating counts twice: a 7 gives 70 points early and 140 in the 9th.
  if (k.inning > 8 || (k.inning > 7 && k.difference < 4)) s += 10.0 * p.BaseRun;
  if (Speedy(p)) s += 1000;
  const int q = k.spotPosition;
  if (q >= 2 && q <= 9 && RealGamesAt(p, q) > 0) s *= 1.5;
  if (p.UseAsPinchRunner == 1) {
    s += 20 + RandomInt(3);
    if (p.SeasonBatting.AB < 10 && p.BattingExtra[1].SB > 20) s += 1000;
  }
  for (int position = 1; position <= 9; ++position) {
    const int bench = Bench().BenchCountAtPosition[position];
    // The runner holds this position now and the bench has fewer than two men for it, which again
    // is true for every candidate.
    if (k.runner->Fielding(position, 1).G > 0 && game::Game().Counts.Fielders(k.side, position) == k.runnerSlot &&
        bench < 2) {
      return -1;
    }
    // Early on, a man who is scarce cover for a position loses his whole score, whatever bonuses
    // he had gathered.
    if (RealGamesAt(p, position) > 0 && bench < 2 && k.inning <= RandomInt(2) + k.scheduled - 4) s = 0;
  }
  // Late in the game he must be clearly faster than the runner and also pass a fixed floor, or the
  // change gains nothing.
  if (k.inning >= RandomInt(2) + k.scheduled - 4 &&
      (p.BaseRun <= RandomInt(2) + k.runner->BaseRun || p.BaseRun <= RandomInt(2) + 5)) {
    return std::nullopt;
  }
  if (k.inning < 8 && p.BaseRun <= RandomInt(2) + 3 && p.UseAsPinchRunner != 1) return std::nullopt;
  if (p.BaseRun <= RandomInt(2) + 3 && RealGamesAt(p, q) == 0) return std::nullopt;
  if (p.UseAsPinchRunner != 1 && p.Pitching[1].G >= 3) return std::nullopt;
  return s;
}

double ForcedScore(const RunCase& k, const store::PlayerRecord& p) {
  // Somebody must run, so this never refuses a man; poor choices are only scaled down or given a
  // token score.
  double s = 100.0 + 10.0 * p.BaseRun;
  if (p.UseAsLateDefensiveSub == 1 && k.margin > 0 && k.inning >= k.scheduled - 1) s *= 1.5;
  if (p.UseAsPinchRunner == 1) s += 1000 + RandomInt(3);
  const int q = k.spotPosition;
  // Through the 6th of nine innings, a man who can take over the runner's position is strongly
  // preferred: 5 games there add 1600.
  if (k.inning <= k.scheduled - 3 && q >= 2 && q <= 9 && RealGamesAt(p, q) > 2) s += 1100 + 100.0 * RealGamesAt(p, q);
  const int vacant = PinchRun().VacantPosition;
  if (vacant >= 1 && vacant <= 9 && RealGamesAt(p, vacant) == 0) {
    if (k.inning <= k.scheduled - 4 && WorthKeeping(p)) s *= 0.001;
    for (int position = 2; position <= 9; ++position) {
      if (RealGamesAt(p, position) == 0) continue;
      const int bench = Bench().BenchCountAtPosition[position];
      if (bench <= 1) s *= 0.5;
      // With nobody counted for one of his positions the score falls to zero, and the tripling
      // below cannot bring it back.
      if (bench == 0) s = 0;
      if (k.inning <= k.scheduled - 3 && RealGamesAt(p, position) > 10 && RealGamesAt(*k.runner, position) > 20 &&
          bench > 0) {
        s *= 3;
      }
    }
  }
  for (int position = 2; position <= 9; ++position) {
    // The cut applies once for each thin position: 200 becomes 2 after one and 0.02 after two.
    if (RealGamesAt(p, position) > 0 && Bench().BenchCountAtPosition[position] < 2) s *= 0.01;
  }
  const store::PitchingStatLine& real = p.Pitching[1];
  // A pitcher's score is replaced here and not scaled, so none of the bonuses above survive. The
  // next test does the same before the last inning even to one set as a pinch runner.
  if (p.UseAsPinchRunner != 1 && real.Outs > 10 && real.GS > 1) s = RandomInt(3);
  if (real.Outs > 15 && k.inning <= k.scheduled - 1) s = RandomInt(3);
  return s + 10 + RandomInt(3);
}

double CommonScore(const RunCase& k, int slot, const store::PlayerRecord& p, double s) {
  const int vacant = PinchRun().VacantPosition;
  if (vacant >= 2 && vacant <= 9 && k.inning < 8 && RealGamesAt(p, vacant) > 1) s += 100000;
  if (Speedy(p)) s += 100000;
  const store::PitchingStatLine& real = p.Pitching[1];
  // This follows the two large bonuses on purpose of order: an established pitcher loses them too.
  if (real.Sv > 4 || real.GS > 4 || real.G > 19) s = 0;
  if (!k.forced && k.inning < 7 && !Speedy(p)) {
    for (int position = 2; position <= 9; ++position) {
      if (RealGamesAt(p, position) > 0 && Bench().BenchCountAtPosition[position] == 0) s = 0;
    }
  }
  if (!k.forced && s > 0) {
    const store::SideFatigueTables& fatigue = store::FatigueTables();
    if (fatigue.EstimatedPitchCount(k.side, slot) > 19 && fatigue.EstimatedPitchCountFlag(k.side, slot) != 0) {
      s = 0;
    } else {
      s += 10;
    }
  }
  if (Speedy(p)) s += 1000;
  if (s > 0) s += RandomInt(5);
  if (s > 0 && real.G < 6) s += 10;
  if (real.Outs < 10 || p.UseAsPinchRunner == 1) {
    // The 1000 is added even to a score of 0, so a zeroed man with little pitching stays eligible
    // but ranks behind one who kept his points. A zeroed regular pitcher stays at 0.
    s += 1000;
  } else {
    s *= 0.1;
  }
  return s;
}

// One pass over the bench; the chosen slot, 0 none, -1 when the search stops.
int Search(const RunCase& k) {
  int chosen = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Excluded(k, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, slot);
    if (!k.forced && ExcludedByChoice(k, p)) continue;
    const std::optional<double> scored = k.forced ? ForcedScore(k, p) : ChosenScore(k, p);
    if (!scored) continue;
    if (*scored < 0) return -1;
    const double s = CommonScore(k, slot, p, *scored);
    // A score of 0 is never chosen, and on a tie the lower slot stays.
    if (s > best) {
      best = s;
      chosen = slot;
    }
  }
  return chosen;
}

bool ChoiceGate(const RunCase& k, int spot) {
  const BenchTables& bench = Bench();
  // A chosen run is considered only from one run behind to two ahead, with at least three pinch
  // hitters on hand.
  if (k.difference > 2 || k.margin <= -2 || bench.PinchHitterCount <= 2) return false;
  if (bench.PinchHitterCount < 5 && k.inning < k.scheduled - 1) return false;
  // The position is the one from the start of the half inning, since a substitution may have
  // overwritten the current code.
  const int p = game::Game().Records.HalfInningStartPositions(k.side, spot);
  if (p >= 2 && p <= 9) {
    if (bench.BenchCountAtPosition[p] == 0) return false;
    if (bench.BenchCountAtPosition[p] < 2 && k.inning < 8) return false;
  }
  const int now = game::Game().Counts.BattingOrderPosition(k.side, spot);
  if ((now == 11 || now == 12) && p >= 1 && p <= 9 && k.runner->Fielding(p, 1).G > 0) {
    const int run = k.runner->BaseRun;
    // The bar rises with the innings: a rating of 1 keeps this runner on through the 7th, 2
    // through the 8th, and 3 in any inning.
    if (run > 2 || (run > 1 && k.inning < 9) || (run > 0 && k.inning < 8)) return false;
  }
  return true;
}

}  // namespace

PinchRunTables& PinchRun() {
  // One instance serves all callers, so requests and results stay in it until they are
  // overwritten.
  static PinchRunTables tables;
  return tables;
}

void ManagePinchRunning() {
  PinchRunTables& run = PinchRun();
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The results are cleared before the first early return, so that a caller cannot read those of
  // an earlier run.
  run.PinchRunnerMade = false;
  run.ChosenRunner = 0;
  RunCase k;
  k.side = store::Cursor().CurrentSide;
  if (k.side < 1 || k.side > 2) return;
  const int spot = run.PinchRunnerSpot;
  if (spot < 1 || spot > 9) return;
  // Comes before ChoiceGate and Search, which both read the bench counts.
  BuildBenchAvailability();
  k.other = 3 - k.side;
  k.runnerSlot = run.PinchRunTarget;
  k.runner = &PlayerOf(k.side, k.runnerSlot);
  k.spotPosition = c.BattingOrderPosition(k.side, spot);
  k.inning = c.Inning;
  k.scheduled = c.ScheduledInnings;
  k.margin = c.TeamRuns[k.side] - c.TeamRuns[k.other];
  k.difference = k.margin < 0 ? -k.margin : k.margin;
  k.forced = run.ForcedPinchRun || (g.Play.Result == game::ResultCode::HitByPitch && g.Endings.EjectedBatterPending);
  if (!k.forced && !ChoiceGate(k, spot)) return;
  int chosen = Search(k);
  // A forced search that finds nobody tries once more, with fresh draws and
  // the catcher and the lone starter allowed, then leaves the runner.
  if (k.forced && chosen == 0) {
    k.relaxed = true;
    chosen = Search(k);
  }
  if (chosen <= 0) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, chosen);
  // The checks come after the search, so a best man who is slower ends the attempt; the next best
  // is not tried.
  if (!k.forced && p.BaseRun < k.runner->BaseRun) return;
  // A runner who has not batted today, such as one who came in to run, is not replaced by choice.
  if (!k.forced && PlateAppearancesToday(*k.runner) == 0) return;
  // Set before the entry, so it still names the man when PutInPinchRunner returns false.
  run.ChosenRunner = chosen;
  run.PinchRunnerMade = PutInPinchRunner(k.side, spot, chosen);
}

}  // namespace zephra::manager
