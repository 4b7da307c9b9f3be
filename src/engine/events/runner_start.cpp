/*
 * Decides whether a lone runner on first breaks with the pitch on his own. StartPossible screens
 * the situation, then the runner's chance of success, speed and past attempts choose between an
 * odd start and a sound one. Go records the choice.
 */
#include "engine/events/runner_start.h"

#include "game/helpers/matchup_players.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The value the second test of a runner breaking on his own compares with:
// the middle of its 1..10 draw, so that test passes half the time.
constexpr int kScratchVariant = 5;

bool StartPossible() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  if (store::RandomInt(20) != 1 || calls.TakePitchOn == 1 || g.ChanceAnalysisOnly) return false;
  if (calls.RunnersGoing || calls.HitAndRunOn || calls.RunAndHitOn || calls.PickoffAttempt || calls.BuntOn) {
    return false;
  }
  if (g.Play.Result == game::ResultCode::Pitchout || g.Play.Result == game::ResultCode::Pickoff) return false;
  if (c.Strikes >= 2 || c.Balls >= 3 || c.BaseSituation != game::BaseState::First) return false;
  // In this mode three pitches in four are turned away.
  if (store::RandomInt(4) != 1 && g.PitchByPitchMode == 1) return false;
  // Starts grow rarer as the game goes on: the first inning always passes, the fifth for draws 5
  // to 8, half the time, and the ninth never.
  return c.Inning <= store::RandomInt(8);
}

void Go(bool& mark) {
  game::GameState& g = game::Game();
  mark = true;
  g.Play.Calls.RunnersGoing = true;
  g.Play.Calls.RunnerGoing[1] = true;
}

}  // namespace

void DrawRunnerStart() {
  game::GameState& g = game::Game();
  game::GameRecords& r = g.Records;
  // Cleared first, so an early return leaves neither start marked.
  r.RunnerOddStart = r.RunnerOwnStart = false;
  if (!StartPossible()) return;
  const store::PlayerRecord* runner = game::RunnerAt(1);
  if (runner == nullptr) return;
  const int percent = r.BasePercent[1];
  const int attempts = runner->BattingExtra[1].SB + runner->BattingExtra[1].CS;
  // Two ways to qualify: a low percentage with some attempts behind him, where three attempts
  // always suffice and none never do, or good speed and two lucky draws.
  const bool candidate = (percent < store::RandomInt(20) && attempts >= store::RandomInt(3)) ||
                         (runner->BaseRun >= store::RandomInt(6) + 4 && store::RandomInt(10) == 1 &&
                          kScratchVariant < store::RandomInt(10));
  // The bar is 26 to 50, so a percentage of 25 or less always passes and 50 or more never does.
  if (candidate && percent < store::RandomInt(25) + 25) {
    Go(r.RunnerOddStart);
    return;
  }
  // The bar is 31 to 60: above 60 it is always cleared, and then one time in ten he goes.
  if (percent > store::RandomInt(30) + 30 && store::RandomInt(10) == 1) Go(r.RunnerOwnStart);
}

}  // namespace zephra::engine
