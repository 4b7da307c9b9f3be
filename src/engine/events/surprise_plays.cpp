#include "engine/events/surprise_plays.h"

#include <cstdlib>

#include "engine/frame/play_people.h"
#include "engine/outcome/matchup_players.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// No call of the offence or the defence is on that the play would spoil.
bool NoPlayCalled() {
  const PitchCalls& calls = Game().Play.Calls;
  return !calls.RunnersGoing && !calls.HitAndRunOn && !calls.RunAndHitOn && !calls.PickoffAttempt && !calls.BuntOn &&
         !calls.IntentionalWalkOn;
}

// In pitch-by-pitch play, a pitch that ended the plate appearance.
bool PitchEndedTheBatter() {
  const GameState& g = Game();
  const ResultCode r = g.Play.Result;
  return g.PitchByPitchMode == 1 && (r == ResultCode::Strikeout || r == ResultCode::StrikeoutError ||
                                     r == ResultCode::StrikeoutErrorSecond || r == ResultCode::Walk);
}

int StealAttempts(const store::PlayerRecord& runner) { return runner.BattingExtra[1].SB + runner.BattingExtra[1].CS; }

// A runner who seldom runs is hardly worth the throw.
bool ThrowCalledOff(const store::PlayerRecord& runner) {
  if (OneIn(2) && runner.BaseRun < store::RandomInt(10) && StealAttempts(runner) < store::RandomInt(5)) return true;
  return OneIn(2) && runner.BaseRun < store::RandomInt(5) && StealAttempts(runner) < store::RandomInt(3);
}

int PickoffBase() {
  int base = 0;
  if (RunnerAt(1) != nullptr) base = 1;
  const store::PlayerRecord* second = RunnerAt(2);
  if (second != nullptr && RunnerAt(3) == nullptr && second->BaseRun >= store::RandomInt(5) + 5) base = 2;
  const store::PlayerRecord* third = RunnerAt(3);
  if (third != nullptr && third->BaseRun >= store::RandomInt(5) + 5) base = 3;
  return base;
}

}  // namespace

void DrawHiddenBallTrick() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  play.HiddenBallBase = 0;
  if (!OneIn(1000) || g.Manual.ManualEntryOn || !OneIn(60) || play.Calls.BuntOn || c.Balls != 0 || c.Strikes != 0) {
    return;
  }
  for (int base = 1; base <= 3; ++base) {
    const store::PlayerRecord* runner = RunnerAt(base);
    if (runner == nullptr) continue;
    if (!(OneIn(10) || runner->Age < store::RandomInt(20) + 20 || runner->BaseRun >= store::RandomInt(10))) continue;
    play.HiddenBallBase = base;
    play.FielderPosition = base == 1 ? 3 : base == 3 ? 5 : (OneIn(2) ? 6 : 4);
  }
  if (play.HiddenBallBase != 0) play.Result = OneIn(3) ? ResultCode::Hidden : ResultCode::HiddenFailed;
}

void DrawCatcherPickoff() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const PitchCalls& calls = g.Play.Calls;
  if (calls.Strategy == PitchStrategy::Pickoff || calls.Strategy == PitchStrategy::Pitchout) return;
  if (calls.TakePitchOn == 1 && !OneIn(100)) return;
  if (PitchEndedTheBatter()) return;
  if (c.BaseSituation == BaseState::Empty || !OneIn(50)) return;
  const store::PlayerRecord* catcher = FielderAt(kCatcher);
  if (!(OneIn(3) || (catcher != nullptr && catcher->CatcherArm >= store::RandomInt(10)))) return;
  if (!(OneIn(10) || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= store::RandomInt(2) + 2)) return;
  if (!NoPlayCalled() || c.Balls >= 3 || c.Strikes >= 2) return;
  const int base = PickoffBase();
  if (base == 0) return;
  if ((base == 2 && store::RandomInt(100) <= 95) || (base == 3 && store::RandomInt(100) <= 85)) return;
  if (ThrowCalledOff(*RunnerAt(base))) return;
  g.Play.Result = ResultCode::CatcherPickoff;
  g.Manual.CatcherPickoffBase = base;
}

void DrawCatcherDinged() {
  GameState& g = Game();
  if (g.Play.Calls.Strategy == PitchStrategy::Pickoff || PitchEndedTheBatter() || !OneIn(1000) || !NoPlayCalled()) {
    return;
  }
  g.Play.Result = ResultCode::CatcherDinged;
  g.Play.CatcherHitByPitch = true;
}

}  // namespace zephra::engine
