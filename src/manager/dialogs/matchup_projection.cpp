/*
 * Projects one batter against one pitcher by running the outcome model on the live game state,
 * then putting that state back. ProjectedMatchup looks for a kept result first and calls Analyse
 * on a miss. A kept result counts only while the Moment stored with it equals the present one, so
 * a change in score, count, runners or pitchers makes it stale without any explicit clearing.
 */
#include "manager/dialogs/matchup_projection.h"

#include <array>

#include "game/services.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

// What the projection depends on besides the two players.
struct Moment {
  // The defaulted comparison covers each field, so a new field joins the test by itself, but Now
  // fills them by order and must be extended to match.
  int Inning = 0, Outs = 0, Balls = 0, Strikes = 0, Bases = 0, PitchLog = 0, Used = 0, Runs = 0;
  bool operator==(const Moment&) const = default;
};

struct Kept {
  bool Filled = false;
  int Batter = 0;
  Moment At;
  Matchup Result;
};

// Per pitcher the last few batters asked about: a whole batting order and
// a bench player or so, so clicking through the order finds them kept.
constexpr std::size_t kBattersKept = 10;

// A ring: once all entries are filled, the next new batter overwrites the oldest.
struct PitcherKept {
  std::array<Kept, kBattersKept> Batters{};
  std::size_t Next = 0;  // the entry the next new batter takes
};

struct Cache {
  // Indexed directly by side 1 or 2 and by slot from 1, which leaves row 0 and slot 0 unused.
  std::array<std::array<PitcherKept, store::kRosterSlots + 1>, 3> Rows{};
  long Passes = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

Moment Now() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Several values are packed into one number: slot 5 on first and 12 on third give 50012, and a
  // score of 4 to 3 gives 4003.
  return {c.Inning,
          c.Outs,
          c.Balls,
          c.Strikes,
          c.RunnerOnBase[1] * 10000 + c.RunnerOnBase[2] * 100 + c.RunnerOnBase[3],
          g.Play.PitchLogCount,
          g.PitchersUsedCount[1] * 100 + g.PitchersUsedCount[2],
          c.TeamRuns[1] * 1000 + c.TeamRuns[2]};
}

// One pass of the model for the pair; the game, its matchup and every
// cursor are as they were afterwards.
Matchup Analyse(int pitchingSide, int pitcher, int batter) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Saved by value, since the model works on the same cursors, players and outcome that the game
  // uses.
  const store::Cursors cursors = store::Cursor();
  const int keptBatter = c.CurrentBatter, keptPitcher = c.CurrentPitcher;
  const int keptFielding = c.FieldingSide, keptBatting = c.BattingSide;
  const game::OutcomeState keptOutcome = g.Outcome;
  const int keptMatchup = g.ChanceAnalysisMatchup;
  const int batting = 3 - pitchingSide;
  c.FieldingSide = pitchingSide;
  c.BattingSide = batting;
  c.CurrentBatter = batter;
  c.CurrentPitcher = pitcher;
  g.AnalysisBatterSlot = batter;
  g.AnalysisBattingSide = batting;
  g.AnalysisPitcherSlot = pitcher;
  g.AnalysisFieldingSide = pitchingSide;
  g.ChanceAnalysisMatchup = 1;
  // Cleared so that a mark left by an earlier projection is not read as this pitcher's.
  g.Outcome.PitcherUsagePenalized = 0;
  game::Services().CalcMatchupProjection();
  Matchup m;
  m.UsagePenalty = g.Outcome.PitcherUsagePenalized == 1;
  m.BatterUsagePenalty = g.Outcome.BatterUsagePenalized == 1;
  g.ChanceAnalysisOnly = true;
  game::Services().FindPitchResult();
  g.ChanceAnalysisOnly = false;
  // The results have to be copied out before the saved outcome is written back over them.
  m.Chances = g.Outcome.AnalysisChances;
  m.RunChance = g.Outcome.RunProductionPercent;
  g.AnalysisBatterSlot = g.AnalysisBattingSide = g.AnalysisPitcherSlot = g.AnalysisFieldingSide = 0;
  g.ChanceAnalysisMatchup = keptMatchup;
  g.Outcome = keptOutcome;
  c.CurrentBatter = keptBatter;
  c.CurrentPitcher = keptPitcher;
  c.FieldingSide = keptFielding;
  c.BattingSide = keptBatting;
  store::Cursor() = cursors;
  ++TheCache().Passes;
  return m;
}

}  // namespace

// The reference points into the cache. Ten further misses for the same pitcher overwrite the
// entry, so a caller needing it longer should copy it.
const Matchup& ProjectedMatchup(int pitchingSide, int pitcher, int batter) {
  static const Matchup kIncomplete{{}, 0, false, true};
  const bool known = pitchingSide >= 1 && pitchingSide <= 2 && pitcher >= 1 && pitcher <= store::kRosterSlots &&
                     batter >= 1 && batter <= store::kRosterSlots;
  if (!known) return kIncomplete;
  PitcherKept& pitcherKept = TheCache().Rows[static_cast<std::size_t>(pitchingSide)][static_cast<std::size_t>(pitcher)];
  const Moment now = Now();
  for (Kept& kept : pitcherKept.Batters) {
    if (kept.Filled && kept.Batter == batter && kept.At == now) return kept.Result;
  }
  Kept& kept = pitcherKept.Batters[pitcherKept.Next];
  pitcherKept.Next = (pitcherKept.Next + 1) % kBattersKept;
  kept.Result = Analyse(pitchingSide, pitcher, batter);
  kept.Batter = batter;
  kept.At = now;
  kept.Filled = true;
  return kept.Result;
}

// Needed between games, because two games at the same moment, such as before the first pitch,
// compare equal. The pass count is not reset.
void ForgetMatchups() {
  for (auto& side : TheCache().Rows) {
    for (PitcherKept& pitcher : side) {
      for (Kept& kept : pitcher.Batters) kept.Filled = false;
    }
  }
}

long MatchupPassCount() { return TheCache().Passes; }

}  // namespace zephra::manager::dialogs
