/*
 * Shifts runners along one row of positions, from batter to bases to home and beyond, by copying a
 * position's entries one step up and zeroing the place they came from. CopyPosition carries all
 * six entries, MoveKeptRunner only five. Loops that move several runners go from the highest
 * position down, because a copy overwrites its target. The state is the game's Counts, apart from
 * the outfielder counters that AdvanceRunner raises as a side effect.
 */
#include "engine/runs/runner_positions.h"

#include <algorithm>

#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Runners beyond home are followed up to here.
constexpr int kLastKeptPosition = 30;

void CopyPosition(game::GameCounts& c, int from, int to) {
  c.RunnerOnBase[to] = c.RunnerOnBase[from];
  c.RunnerResponsiblePitcher[to] = c.RunnerResponsiblePitcher[from];
  c.RunnerChargedPitcher[to] = c.RunnerChargedPitcher[from];
  c.RunnerMisplayBases[to] = c.RunnerMisplayBases[from];
  c.RunnerScoredMark[to] = c.RunnerScoredMark[from];
  c.RunnerReachedOnPassedBall[to] = c.RunnerReachedOnPassedBall[from];
}

void EmptyPosition(game::GameCounts& c, int position) {
  c.RunnerOnBase[position] = 0;
  c.RunnerResponsiblePitcher[position] = 0;
  c.RunnerChargedPitcher[position] = 0;
  c.RunnerMisplayBases[position] = 0;
  c.RunnerScoredMark[position] = 0;
  c.RunnerReachedOnPassedBall[position] = 0;
}

// An outfielder who let a runner take the extra base in a runner-advance
// phase is charged for it, outside playoff games.
void ChargeOutfieldExtraBase() {
  const game::GameState& g = game::Game();
  const game::ContinuationCode phase = g.Play.ActiveContinuation;
  const bool advancePhase = phase == game::ContinuationCode::FlyOutContinue || phase == game::ContinuationCode::SingleContinue ||
                            phase == game::ContinuationCode::DoubleContinue;
  const int position = g.Play.FielderPosition;
  // Only left, center and right field (7 to 9) qualify. AdvanceRunner calls this for each runner
  // it moves, so two runners advancing in one such phase raise the counters twice.
  if (!advancePhase || position < 7 || position > 9 || g.PlayoffGame) return;
  const int side = g.Counts.FieldingSide;
  if (side < 1 || side > 2) return;
  const int slot = g.Counts.Fielders(side, position);
  if (slot < 1 || slot > store::kRosterSlots) return;
  store::PlayerRecord2& fielder = store::Sides().SidePlayers2(side, slot);
  // Sets 2 and 3 are raised together, and each counter stops at 255 instead of wrapping to 0.
  for (int set = 2; set <= 3; ++set) {
    std::uint8_t& count = fielder.OutfieldCounter(position, set);
    if (count < 255) ++count;
  }
}

// Whether a kept runner must move up: on a walk, hit batsman or grounder
// only when every position below him is filled.
bool ForcedBeyondHome(const game::GameCounts& c, game::ResultCode result, int position) {
  const bool forceOnly = result == game::ResultCode::Walk || result == game::ResultCode::HitByPitch ||
                         result == game::ResultCode::GroundBall || result == game::ResultCode::GroundBallError;
  if (!forceOnly) return true;
  // For a runner kept at 5, positions 1 to 4 must all be filled; an empty second base leaves him
  // at 5.
  for (int below = 1; below < position; ++below) {
    if (c.RunnerOnBase[below] == 0) return false;
  }
  return true;
}

}  // namespace

// The charged pitcher does not travel beyond home.
void MoveKeptRunner(game::GameCounts& c, int from) {
  const int to = from + 1;
  c.RunnerOnBase[to] = c.RunnerOnBase[from];
  c.RunnerResponsiblePitcher[to] = c.RunnerResponsiblePitcher[from];
  c.RunnerMisplayBases[to] = c.RunnerMisplayBases[from];
  c.RunnerScoredMark[to] = c.RunnerScoredMark[from];
  c.RunnerReachedOnPassedBall[to] = c.RunnerReachedOnPassedBall[from];
  // The target's charged pitcher is not written, so it stays 0 if that position was emptied
  // before.
  EmptyPosition(c, from);
}

void AdvanceRunner() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int base = c.CurrentRunnerBase;
  // The last position has no next one to copy into.
  if (base < 0 || base >= game::kLastRunnerPosition) return;
  CopyPosition(c, base, base + 1);
  EmptyPosition(c, base);
  ChargeOutfieldExtraBase();
  // Starting at 29 makes 30 the highest target. Going down, a runner leaves his position before
  // the one below moves into it.
  for (int position = kLastKeptPosition - 1; position >= 5; --position) {
    if (c.RunnerOnBase[position] > 0 && ForcedBeyondHome(c, g.Play.Result, position)) MoveKeptRunner(c, position);
  }
}

void KeepRunnerBeyondHome() {
  game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[4] == 0) return;
  for (int position = kLastKeptPosition - 1; position >= 5; --position) {
    if (c.RunnerOnBase[position] > 0) MoveKeptRunner(c, position);
  }
  // The charged pitcher is still copied on this step from 4 to 5; a later MoveKeptRunner drops it.
  CopyPosition(c, 4, 5);
  EmptyPosition(c, 4);
}

void ShiftScoredRunners() {
  game::GameCounts& c = game::Game().Counts;
  int highest = 0;
  for (int position = 4; position < game::kLastRunnerPosition; ++position) {
    // One nonzero entry is enough to mark the position as used, so a pitcher entry without a
    // runner still moves.
    const bool used = c.RunnerOnBase[position] != 0 || c.RunnerResponsiblePitcher[position] != 0 ||
                      c.RunnerChargedPitcher[position] != 0 || c.RunnerMisplayBases[position] != 0 ||
                      c.RunnerScoredMark[position] != 0 || c.RunnerReachedOnPassedBall[position] != 0;
    if (used) highest = position;
  }
  // With 4 and 5 in use, 5 goes to 6 and then 4 to 5. With nothing in use, highest stays 0 and the
  // loop does not run.
  for (int position = highest; position >= 4; --position) {
    CopyPosition(c, position, position + 1);
    EmptyPosition(c, position);
  }
}

void ClearBase() {
  game::GameCounts& c = game::Game().Counts;
  if (c.CurrentRunnerBase >= 1 && c.CurrentRunnerBase <= 4) EmptyPosition(c, c.CurrentRunnerBase);
}

}  // namespace zephra::engine
