/*
 * Settles which result the pitch has before any commentary or resolver sees it. The batting spot
 * is filled first, then the outcome model is asked unless the calls already decide the play.
 * Intentional walks, running plays, pickoffs and pitchouts follow in that order, and each may
 * overwrite the result before it. At the end the bases and the count are saved as they stood
 * before the pitch.
 */
#include "engine/step/result/result_draw.h"

#include "engine/outcome/find_pitch_result.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/game_decisions.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool HitAndRun(const game::PitchCalls& k) { return k.HitAndRunOn || k.RunAndHitOn; }

// A pitcher who balks more in the replay than in his real season balks
// more often on a pickoff call; one past the throw limit always does.
void CheckPickoffBalk() {
  game::GameState& g = game::Game();
  const store::PlayerRecord* pitcher = game::PlayerAt(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
  if (pitcher != nullptr) {
    const store::PitchingStatLine& real = pitcher->Pitching[1];
    const store::PitchingStatLine& replay = pitcher->Pitching[2];
    // This weighs balks against batters faced: 2 balks in 800 batters give 90 chances in 801,
    // before the one-in-four or one-in-thirty gate below.
    double k = real.BK * 45.0;
    const double realRate = real.BK / (real.Outs + 1.0);
    const double replayRate = replay.BK / (replay.Outs + 1.0);
    if (realRate > 0 && replayRate > 0) {
      const double q = replayRate / realRate;
      // A replay rate above the real one by up to a fifth, the margin being random, cuts the
      // chance to 0.3 of itself; one that far below raises it to 1.7, drawing the replay back
      // toward the real rate.
      if (q >= 1 + store::NextRandom() * 0.2) {
        k *= 0.3;
      } else if (q <= 1 - store::NextRandom() * 0.2) {
        k *= 1.7;
      }
    }
    const bool firstAndThird = game::BasesFromRunners(g.Counts) == game::BaseState::FirstThird;
    // With runners on first and third the gate opens one time in 30, otherwise one in 4.
    const bool chance = store::RandomInt(firstAndThird ? 30 : 4) == 1;
    if (chance && store::RandomInt(real.BF + 1) <= k) g.Play.Result = game::ResultCode::Balk;
  }
  const int limit = store::League().LeagueRules.MaxPickoffAttempts;
  // A limit of 0 switches the rule off. With a limit of 2 and two throws counted, the next pickoff
  // call is a balk, whatever was drawn above.
  if (limit != 0 && g.Counts.PickoffThrowCount >= limit) {
    g.Play.Result = game::ResultCode::Balk;
    g.PlateAppearance.PickoffLimitBalk = true;
    g.Step.Calling = game::CallingSide::Defense;
  }
}

// More than a question: a pickoff call sets the result here and may turn it into a balk. The
// squeeze test stands last because it asks for the model whatever the earlier tests said.
bool ModelConsulted() {
  game::PitchCalls& k = game::Game().Play.Calls;
  bool draw = true;
  if (k.IntentionalWalkOn) draw = false;
  if (k.RunnersGoing && !HitAndRun(k)) draw = false;
  if (k.Strategy == game::PitchStrategy::Pitchout && (HitAndRun(k) || k.SqueezeOn)) draw = false;
  if (k.Strategy == game::PitchStrategy::Pickoff) {
    draw = false;
    game::Game().Play.Result = game::ResultCode::Pickoff;
    CheckPickoffBalk();
  }
  if (k.SqueezeOn) draw = true;
  return draw;
}

// A batting spot left empty (its player ejected) is filled before any
// result is set, so that no call, walk or ball in play goes to nobody.
void FillEmptyBattingSpot() {
  game::GameCounts& c = game::Game().Counts;
  c.CurrentBatter = game::SpotBatter();
  if (c.CurrentBatter != 0) return;
  // The cursor and the bench list are prepared before the pinch-hit decision, and the spot is read
  // again afterwards to pick up the new batter.
  store::Cursor().CurrentSide = c.BattingSide;
  manager::BuildBenchAvailability();
  manager::DecidePinchHit();
  c.CurrentBatter = game::SpotBatter();
}

// An empty mound is filled before the model is consulted.
void DrawFromModel() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  if (c.CurrentPitcher == 0) {
    store::Cursor().CurrentSide = c.FieldingSide;
    manager::ChooseReliefPitcher();
  }
  FindPitchResult();
}

void ClearRunnersGoing(game::PitchCalls& k) {
  k.RunnersGoing = false;
  k.RunnerGoing = {};
}

// Replaces whatever the model drew and cancels the running, bunt and pickoff calls. With a runner
// on, fewer than three balls and the no-pitch rule off, one time in 1000 the walk goes astray as a
// wild pitch.
void PlayIntentionalWalk() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  g.Play.Result = game::ResultCode::IntentionalWalk;
  ClearRunnersGoing(k);
  k.BuntOn = false;
  k.PickoffAttempt = false;
  const bool runnerOn = game::BasesFromRunners(g.Counts) != game::BaseState::Empty;
  if (runnerOn && g.Counts.Balls < 3 && store::League().LeagueRules.NoPitchIBB == 0 && store::RandomInt(1000) == 1) {
    g.Play.Result = game::ResultCode::WildPitch;
  }
}

// The runners go: the throw goes to the lead runner's base.
void PlayRunnersGoing() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  // On a squeeze just the runner from third counts as going, so earlier flags are wiped.
  if (k.SqueezeOn) {
    k.RunnerGoing = {};
    k.RunnerGoing[3] = true;
  }
  g.Play.Result = game::ResultCode::Steal;
  int& target = g.Step.ThrowTargetBase;
  target = 0;
  // Counting upward leaves the highest base: runners going from first and second give a target of
  // 2.
  for (int base = 1; base <= 3; ++base) {
    if (k.RunnerGoing[base]) target = base;
  }
  game::FixedLine<4>& safe = g.Play.RunnerSafe;
  safe = std::string_view("N");
  if (target != 0) {
    // A reference, so the zero set for a pickoff stays in the records. At 70 the runner is safe 70
    // times in 100.
    int& percent = g.Records.BasePercent[target];
    if (k.Strategy == game::PitchStrategy::Pickoff) percent = 0;
    if (store::RandomInt(100) <= percent) safe = std::string_view("Y");
  }
  // One hit-and-run in ten loses the runner even if the draw above had him safe.
  if (HitAndRun(k) && store::RandomInt(10) == 1) safe = std::string_view("N");
  if (k.SqueezeOn) {
    target = 3;
    // Half of the safe squeezes are turned back, so 60 percent becomes about 30.
    if (store::RandomInt(2) == 1) safe = std::string_view("N");
  }
  if (safe == std::string_view("N") && !k.SqueezeOn && g.Records.FieldingManagerType == game::ManagerType::Computer) {
    const store::PlayerRecord* pitcher = game::PlayerAt(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
    const int hold = pitcher != nullptr ? pitcher->HoldRunners : 0;
    // A hold rating of 5 gives 15 chances in 100, and only against a runner going from first.
    k.PickoffAttempt = target == 1 && store::RandomInt(100) <= 3 * hold;
    // For this hand four attempts in five are dropped, so those 15 in 100 become 3.
    if (k.PickoffAttempt && g.Outcome.PitcherHand == 2 && store::RandomInt(5) < 5) k.PickoffAttempt = false;
    if (k.Strategy == game::PitchStrategy::Pickoff) {
      k.PickoffAttempt = true;
      g.Play.Result = game::ResultCode::Pickoff;
    }
  }
}

}  // namespace

void DrawOrSetResult() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  game::ResultCode& result = g.Play.Result;
  FillEmptyBattingSpot();
  if (ModelConsulted()) DrawFromModel();
  // A result without a ball in play becomes None, leaving the outcome to the running play or the
  // bunt. Any other result stops the runners' flag, which keeps `PlayRunnersGoing` from
  // overwriting it with a steal.
  if (HitAndRun(k) || k.SqueezeOn) {
    const bool pitchOnly = result == game::ResultCode::Walk || result == game::ResultCode::Strikeout ||
                           result == game::ResultCode::Ball || result == game::ResultCode::Strike;
    if (pitchOnly) {
      result = game::ResultCode::None;
    } else {
      k.RunnersGoing = false;
    }
  }
  if (k.Strategy == game::PitchStrategy::Pitchout && HitAndRun(k)) {
    k.RunnerGoing[1] = true;
    k.RunnersGoing = true;
  }
  if (g.Records.FieldingManagerType == game::ManagerType::Computer) manager::DecideIntentionalWalk();
  if (k.IntentionalWalkOn) PlayIntentionalWalk();
  // Cleared so that the test two lines down sees just an attempt made by `PlayRunnersGoing`.
  k.PickoffAttempt = false;
  if (k.RunnersGoing) PlayRunnersGoing();
  if (k.PickoffAttempt) result = game::ResultCode::Pickoff;
  // A pitchout with a bunt on is left for `AdjustResult` to convert.
  if (k.Strategy == game::PitchStrategy::Pitchout && !k.BuntOn) result = game::ResultCode::Pitchout;
  const bool nobodyGoing = !k.BuntOn && !HitAndRun(k) && !k.RunnersGoing;
  if (result == game::ResultCode::Pitchout && nobodyGoing && store::RandomInt(300) == 1) result = game::ResultCode::WildPitch;
  g.Play.Continuation = game::ContinuationCode::None;
  // Refreshed from the runners themselves, since the bunt, grounder and commentary steps rely on
  // this stored value.
  g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
  // Saved now because the count changes once the pitch is played.
  g.Step.BallsBeforePitch = g.Counts.Balls;
  g.Step.StrikesBeforePitch = g.Counts.Strikes;
}

}  // namespace zephra::engine
