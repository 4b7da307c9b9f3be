/*
 * Replaces the drawn result of a pitch or plate appearance with an unusual one on long odds. Each
 * function reads the bases, count and calls from the game state and writes the outcome back to the
 * play's result, so a later draw can overwrite an earlier one.
 */
#include "engine/events/rare_events.h"

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

bool TakenOrFouled(game::ResultCode r) { return r == game::ResultCode::Ball || r == game::ResultCode::Strike || r == game::ResultCode::Foul; }

// The batter has come up before in this game: he has an at-bat or a walk.
bool BatterUpBefore() {
  const store::PlayerRecord& b = game::Batter();
  return game::BothHands(b.Batting, 3).AtBats > 0 || game::BothHands(b.Batting, 3).Walks > 0;
}

}  // namespace

bool DrawClockViolation() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // Both flags are cleared before any return, so a violation from an earlier pitch does not
  // linger.
  play.BatterClockViolation = play.PitcherClockViolation = false;
  // In this mode three calls in four stop here, which makes a batter's violation about one in
  // 20,000 and not one in 5,000.
  if (g.PitchByPitchMode == 1 && !game::OneIn(4)) return false;
  // A violation that would end the at-bat must pass a further one-in-ten draw: with two strikes of
  // three the odds fall from 1 in 5,000 to 1 in 50,000. The pitcher's test below does the same for
  // ball four.
  if (game::OneIn(5000) && (c.Strikes < c.StrikesForStrikeout - 1 || game::OneIn(10))) {
    play.BatterClockViolation = true;
    play.Result = c.Strikes + 1 == c.StrikesForStrikeout ? game::ResultCode::Strikeout : game::ResultCode::Strike;
    return true;
  }
  if (game::OneIn(5000) && (c.Balls < c.BallsForWalk - 1 || game::OneIn(10))) {
    play.PitcherClockViolation = true;
    play.Result = c.Balls + 1 == c.BallsForWalk ? game::ResultCode::Walk : game::ResultCode::Ball;
    return true;
  }
  return false;
}

void DrawBasesEmptyOddPlay() {
  game::GameState& g = game::Game();
  if (g.Counts.BaseSituation != game::BaseState::Empty || g.Play.Calls.BuntOn) return;
  // Out of ten draws, 1 and 2 give the extra-base result, 3 to 7 the out, and 8 to 10 the hit.
  const int d = store::RandomInt(10);
  g.Play.Result = d <= 2   ? game::ResultCode::OddBasesEmptyExtra
                  : d <= 7 ? game::ResultCode::OddBasesEmptyOut
                           : game::ResultCode::OddBasesEmptyHit;
}

void DrawRareEvents() {
  game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  game::ResultCode& result = g.Play.Result;
  // The two draws multiply to one in 500,000. The new result is no longer a ground ball, so the
  // hit-runner test below cannot follow it.
  if (game::OneIn(1000) && game::OneIn(500)) result = game::ResultCode::Time;
  if (game::OneIn(750) && result == game::ResultCode::GroundBall && bases != game::BaseState::Empty && bases != game::BaseState::Loaded &&
      (game::Occupied(bases, 1) || game::Occupied(bases, 2) || game::OneIn(100))) {
    result = game::ResultCode::HitRunner;
  }
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  const int range = catcher != nullptr ? catcher->Range[kCatcher] : 0;
  // Tested last, so interference replaces whatever result stands. The odds shrink as the catcher's
  // range number grows: range 3 gives 40% of 1 in 1,100, about 1 in 2,750. Without a catcher the
  // range counts as 0. The batter must also have come up before.
  if (store::RandomInt(100) <= 40 && game::OneIn(200 + 300 * range) && BatterUpBefore()) {
    result = game::ResultCode::CatcherInterference;
  }
}

void DrawGroundBallRundown() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  game::ResultCode& result = g.Play.Result;
  if (calls.RunnersGoing || calls.BuntOn || TakenOrFouled(result)) return;
  // The listed bases all leave first open, so no runner here is forced to run on the grounder.
  if (result == game::ResultCode::GroundBall && c.Outs < 2 && game::OneIn(60) &&
      (c.BaseSituation == game::BaseState::Second || c.BaseSituation == game::BaseState::Third ||
       c.BaseSituation == game::BaseState::SecondThird)) {
    result = game::ResultCode::RundownGroundBall;
  }
}

}  // namespace zephra::engine
