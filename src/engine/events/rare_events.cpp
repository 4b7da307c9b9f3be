#include "engine/events/rare_events.h"

#include "engine/frame/play_people.h"
#include "engine/outcome/matchup_players.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

bool TakenOrFouled(ResultCode r) { return r == ResultCode::Ball || r == ResultCode::Strike || r == ResultCode::Foul; }

// The batter has come up before in this game: he has an at-bat or a walk.
bool BatterUpBefore() {
  const store::PlayerRecord& b = Batter();
  return BothHands(b.Batting, 3).AtBats > 0 || BothHands(b.Batting, 3).Walks > 0;
}

}  // namespace

bool DrawClockViolation() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  play.BatterClockViolation = play.PitcherClockViolation = false;
  if (g.PitchByPitchMode == 1 && !OneIn(4)) return false;
  if (OneIn(5000) && (c.Strikes < c.StrikesForStrikeout - 1 || OneIn(10))) {
    play.BatterClockViolation = true;
    play.Result = c.Strikes + 1 == c.StrikesForStrikeout ? ResultCode::Strikeout : ResultCode::Strike;
    return true;
  }
  if (OneIn(5000) && (c.Balls < c.BallsForWalk - 1 || OneIn(10))) {
    play.PitcherClockViolation = true;
    play.Result = c.Balls + 1 == c.BallsForWalk ? ResultCode::Walk : ResultCode::Ball;
    return true;
  }
  return false;
}

void DrawBasesEmptyOddPlay() {
  GameState& g = Game();
  if (g.Counts.BaseSituation != BaseState::Empty || g.Play.Calls.BuntOn) return;
  const int d = store::RandomInt(10);
  g.Play.Result = d <= 2   ? ResultCode::OddBasesEmptyExtra
                  : d <= 7 ? ResultCode::OddBasesEmptyOut
                           : ResultCode::OddBasesEmptyHit;
}

void DrawRareEvents() {
  GameState& g = Game();
  const BaseState bases = g.Counts.BaseSituation;
  ResultCode& result = g.Play.Result;
  if (OneIn(1000) && OneIn(500)) result = ResultCode::Time;
  if (OneIn(750) && result == ResultCode::GroundBall && bases != BaseState::Empty && bases != BaseState::Loaded &&
      (Occupied(bases, 1) || Occupied(bases, 2) || OneIn(100))) {
    result = ResultCode::HitRunner;
  }
  const store::PlayerRecord* catcher = FielderAt(kCatcher);
  const int range = catcher != nullptr ? catcher->Range[kCatcher] : 0;
  if (store::RandomInt(100) <= 40 && OneIn(200 + 300 * range) && BatterUpBefore()) {
    result = ResultCode::CatcherInterference;
  }
}

void DrawGroundBallRundown() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const PitchCalls& calls = g.Play.Calls;
  ResultCode& result = g.Play.Result;
  if (calls.RunnersGoing || calls.BuntOn || TakenOrFouled(result)) return;
  if (result == ResultCode::GroundBall && c.Outs < 2 && OneIn(60) &&
      (c.BaseSituation == BaseState::Second || c.BaseSituation == BaseState::Third ||
       c.BaseSituation == BaseState::SecondThird)) {
    result = ResultCode::RundownGroundBall;
  }
}

}  // namespace zephra::engine
