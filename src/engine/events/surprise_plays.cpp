/*
 * Draws three rare plays: a hidden ball trick, a catcher's throw at a runner, and a catcher hit by
 * the pitch. Each draw is a row of gates that return early, and only one that passes them all sets
 * Play.Result, so an ordinary pitch keeps the result it had. The two plays against a runner also
 * leave the chosen base in the game state beside the result.
 */
#include "engine/events/surprise_plays.h"

#include <cstdlib>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// No call of the offence or the defence is on that the play would spoil.
bool NoPlayCalled() {
  const game::PitchCalls& calls = game::Game().Play.Calls;
  return !calls.RunnersGoing && !calls.HitAndRunOn && !calls.RunAndHitOn && !calls.PickoffAttempt && !calls.BuntOn &&
         !calls.IntentionalWalkOn;
}

// In pitch-by-pitch play, a pitch that ended the plate appearance.
bool PitchEndedTheBatter() {
  const game::GameState& g = game::Game();
  const game::ResultCode r = g.Play.Result;
  return g.PitchByPitchMode == 1 && (r == game::ResultCode::Strikeout || r == game::ResultCode::StrikeoutError ||
                                     r == game::ResultCode::StrikeoutErrorSecond || r == game::ResultCode::Walk);
}

int StealAttempts(const store::PlayerRecord& runner) { return runner.BattingExtra[1].SB + runner.BattingExtra[1].CS; }

// A runner who seldom runs is hardly worth the throw.
bool ThrowCalledOff(const store::PlayerRecord& runner) {
  // A runner with five or more attempts is never called off, since the draw tops out at 5 and must
  // exceed his attempts. The second test gives slow, idle runners another chance to be passed
  // over.
  if (game::OneIn(2) && runner.BaseRun < store::RandomInt(10) && StealAttempts(runner) < store::RandomInt(5)) return true;
  return game::OneIn(2) && runner.BaseRun < store::RandomInt(5) && StealAttempts(runner) < store::RandomInt(3);
}

int PickoffBase() {
  int base = 0;
  if (game::RunnerAt(1) != nullptr) base = 1;
  const store::PlayerRecord* second = game::RunnerAt(2);
  // Second is worth a throw only with third empty and a BaseRun that meets a bar of 6 to 10; a
  // rating of 8 passes on three of five draws. Later bases override earlier ones.
  if (second != nullptr && game::RunnerAt(3) == nullptr && second->BaseRun >= store::RandomInt(5) + 5) base = 2;
  const store::PlayerRecord* third = game::RunnerAt(3);
  if (third != nullptr && third->BaseRun >= store::RandomInt(5) + 5) base = 3;
  return base;
}

}  // namespace

void DrawHiddenBallTrick() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  play.HiddenBallBase = 0;
  // Two draws in a row make this 1 in 60,000, and only on a fresh count.
  if (!game::OneIn(1000) || g.Manual.ManualEntryOn || !game::OneIn(60) || play.Calls.BuntOn || c.Balls != 0 || c.Strikes != 0) {
    return;
  }
  for (int base = 1; base <= 3; ++base) {
    const store::PlayerRecord* runner = game::RunnerAt(base);
    if (runner == nullptr) continue;
    if (!(game::OneIn(10) || runner->Age < store::RandomInt(20) + 20 || runner->BaseRun >= store::RandomInt(10))) continue;
    // The loop goes on, so with several runners the last base that passes is kept, along with its
    // fielder.
    play.HiddenBallBase = base;
    play.FielderPosition = base == 1 ? 3 : base == 3 ? 5 : (game::OneIn(2) ? 6 : 4);
  }
  if (play.HiddenBallBase != 0) play.Result = game::OneIn(3) ? game::ResultCode::Hidden : game::ResultCode::HiddenFailed;
}

void DrawCatcherPickoff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  if (calls.Strategy == game::PitchStrategy::Pickoff || calls.Strategy == game::PitchStrategy::Pitchout) return;
  if (calls.TakePitchOn == 1 && !game::OneIn(100)) return;
  if (PitchEndedTheBatter()) return;
  if (c.BaseSituation == game::BaseState::Empty || !game::OneIn(50)) return;
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  if (!(game::OneIn(3) || (catcher != nullptr && catcher->CatcherArm >= store::RandomInt(10)))) return;
  if (!(game::OneIn(10) || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= store::RandomInt(2) + 2)) return;
  if (!NoPlayCalled() || c.Balls >= 3 || c.Strikes >= 2) return;
  const int base = PickoffBase();
  if (base == 0) return;
  // Five throws in 100 to second and 15 in 100 to third get through; first has no such cut.
  if ((base == 2 && store::RandomInt(100) <= 95) || (base == 3 && store::RandomInt(100) <= 85)) return;
  // The base is nonzero here, and PickoffBase returns only occupied bases, so there is a runner to
  // pass on.
  if (ThrowCalledOff(*game::RunnerAt(base))) return;
  g.Play.Result = game::ResultCode::CatcherPickoff;
  g.Manual.CatcherPickoffBase = base;
}

void DrawCatcherDinged() {
  game::GameState& g = game::Game();
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pickoff || PitchEndedTheBatter() || !game::OneIn(1000) || !NoPlayCalled()) {
    return;
  }
  g.Play.Result = game::ResultCode::CatcherDinged;
  g.Play.CatcherHitByPitch = true;
}

}  // namespace zephra::engine
