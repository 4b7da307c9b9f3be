/*
 * Makes up the balls and strikes that came before a result already decided, and charges the
 * pitches to the pitcher. SimulateCountForResult leaves out pickoffs and hands other results to
 * SimulateBeforeResult, which counts a single pitch, completes a count under way or draws a fresh
 * one. A fresh count is drawn, fitted to the result and the calls, and only then added to the
 * pitch totals, so a change to the count belongs before that addition.
 */
#include <algorithm>
#include <initializer_list>

#include "engine/services.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using platform::OneOf;

// Results that count as a ball thrown.
bool BallResult(game::ResultCode r) {
  return OneOf(r, {game::ResultCode::Walk, game::ResultCode::PassedBall, game::ResultCode::WildPitch, game::ResultCode::Ball,
                   game::ResultCode::Pitchout});
}

bool ClockViolation() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.PitcherClockViolation || play.BatterClockViolation;
}

// Returns a reference into the game's table, so callers raise the total of whoever is pitching
// now.
int& Pitches() {
  game::GameState& g = game::Game();
  return g.PitchesThrown(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
}

int& BallsThrown() {
  game::GameState& g = game::Game();
  return g.PitcherBallsThrown(g.Counts.FieldingSide, g.Counts.CurrentPitcher);
}

// A fresh count needs 0-0 and neither a run-and-hit nor a take call; otherwise the result is
// treated as the next pitch of the present count.
bool FreshCount() {
  const game::GameState& g = game::Game();
  const game::ResultCode r = g.Play.Result;
  if (g.Counts.Balls + g.Counts.Strikes > 0) return false;
  if (r == game::ResultCode::CatcherPickoff || r == game::ResultCode::CatcherDinged) return false;
  return !g.Play.Calls.RunAndHitOn && g.Play.Calls.TakePitchOn != 1;
}

// Charges the deciding pitch and those still needed to reach it: a walk from one ball costs 1 + (3
// - 1) = 3 pitches, a strikeout from one strike 1 + (2 - 1) = 2.
void CountUnderWay() {
  const game::GameState& g = game::Game();
  const game::ResultCode r = g.Play.Result;
  int pitches = 1;
  if (r == game::ResultCode::Walk) pitches += 3 - g.Counts.Balls;
  if (r == game::ResultCode::Strikeout) pitches += 2 - g.Counts.Strikes;
  Pitches() += pitches;
  if (BallResult(r)) ++BallsThrown();
  if (r == game::ResultCode::Pitchout && g.Counts.Balls == 3) game::Game().Counts.Balls = 2;
}

// The pitches before the result, drawn from how many the pitcher needs per batter.
void DrawCount() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  // Points the shared cursors at the pitcher and leaves them there.
  store::Cursor().CurrentSide = c.FieldingSide;
  store::Cursor().PlayerSlot = c.CurrentPitcher;
  c.Balls = c.Strikes = 0;
  const double perBatter = store::FatigueTables().PitchesPerBatter(c.FieldingSide, c.CurrentPitcher);
  // The result's own pitch is left out by the - 1. At 3.8 pitches per batter, 19 * 2.8 gives 53
  // draws, and at one in 20 about 2.65 earlier pitches. The floor of 20 draws keeps about one
  // pitch even for a very low figure.
  const int draws = std::max<int>(20, static_cast<int>(store::Int(19 * (perBatter - 1))));
  for (int i = 0; i < draws; ++i) {
    if (store::RandomInt(20) != 1) continue;
    if (store::RandomInt(100) <= 55) {
      ++c.Strikes;
    } else {
      ++c.Balls;
    }
  }
  if (k.RunnersGoing && c.Outs < 2 && store::RandomInt(4) == 1) c.Strikes = 2;
  // The draws have no upper stop of their own, so the count is cut to 3-2 here.
  c.Balls = std::min(c.Balls, 3);
  c.Strikes = std::min(c.Strikes, 2);
  const bool humanOffence = g.SideManagerType[c.BattingSide] == game::ManagerType::Human;
  // Runs after the cut and after the runners-going draw, so it also lowers a second strike that
  // either of them left.
  if (c.Strikes == 2 && (k.HitAndRunOn || k.RunAndHitOn || (k.RunnersGoing && humanOffence) ||
                         g.Play.Result == game::ResultCode::CatcherPickoff)) {
    c.Strikes = 1;
  }
}

// A ball in play at 3-0 is seldom swung at.
void AvoidThreeOhSwing() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int trailing = c.TeamRuns[c.BattingSide] < c.TeamRuns[c.FieldingSide];
  const store::BattingStatLine& season = store::Sides().SidePlayers(c.BattingSide, c.CurrentBatter).SeasonBatting;
  if (store::RandomInt(10) <= 9) c.Balls = 2;
  if (trailing && store::RandomInt(10) <= 9) c.Balls = 2;
  // The + 1 keeps a batter without at-bats from dividing by zero; 30 hits in 99 at-bats give .300.
  // The lower the average, the more often the test below takes a ball off.
  const double average = static_cast<double>(season.H) / (season.AB + 1);
  if (store::NextRandom() + 0.201 > average && store::RandomInt(10) <= 9) c.Balls = 2;
}

void ShapeByResult() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::ResultCode r = g.Play.Result;
  if (r == game::ResultCode::Time || r == game::ResultCode::Pitchout) c.Balls = c.Strikes = 0;
  if (r == game::ResultCode::Foul) c.Strikes = std::max(c.Strikes, 1);
  // The pitch itself is a ball, so at three balls it would have been the fourth.
  if ((r == game::ResultCode::WildPitch || r == game::ResultCode::PassedBall) && c.Balls == 3) c.Balls = 2;
  const bool inPlay = OneOf(r, {game::ResultCode::Single, game::ResultCode::Double, game::ResultCode::Triple, game::ResultCode::HomeRun,
                                game::ResultCode::GroundBall, game::ResultCode::LineOut, game::ResultCode::PopOut, game::ResultCode::FlyOut});
  if (inPlay && c.Balls == 3 && c.Strikes == 0) AvoidThreeOhSwing();
  // The count is the one before the last pitch: a walk drawn at 1-2 becomes 3-2.
  if (r == game::ResultCode::Walk) c.Balls = 3;
  if (r == game::ResultCode::Strikeout) c.Strikes = 2;
}

void FreshCountPitches() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  if (k.BuntOn) {
    // Gives no strike or one. The balls are still 0, since a fresh count starts from 0-0.
    c.Strikes = store::RandomInt(2) - 1;
  } else {
    DrawCount();
  }
  ShapeByResult();
  if (k.RunnersGoing && c.Balls == 3) c.Balls = 2;
  if (k.Strategy == game::PitchStrategy::Pitchout) c.Balls = c.Strikes = 0;
  if (g.Play.RetaliationPitch == 1 && g.Play.Result == game::ResultCode::HitByPitch) c.Balls = c.Strikes = 0;
  if (k.HitAndRunOn || (k.RunAndHitOn && c.Strikes == 2)) c.Strikes = store::RandomInt(2) - 1;
  if (g.Records.RunnerOwnStart) {
    if (c.Strikes == 2) c.Strikes = 1;
    if (c.Balls == 3) c.Balls = 2;
  }
  // The + 1 is the pitch with the result. A single at 2-1 adds 4 pitches and 2 balls; a walk at
  // 3-1 adds 5 pitches and, with the extra ball below, 4 balls.
  Pitches() += c.Balls + c.Strikes + 1;
  BallsThrown() += c.Balls;
  if (OneOf(g.Play.Result, {game::ResultCode::Walk, game::ResultCode::Ball, game::ResultCode::PassedBall, game::ResultCode::WildPitch,
                            game::ResultCode::CatcherPickoff})) {
    ++BallsThrown();
  }
  // An entered strikeout with a runner going always comes with two strikes.
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  if (g.Manual.ManualEntryOn && (entry == "K+CS" || entry == "K+SB" || entry == "K+SB+E")) c.Strikes = 2;
  if (c.Strikes != 2) return;
  // With two strikes up to five extra pitches may come, each on its own draw of one in six. They
  // raise the pitch total but neither the count nor the balls thrown.
  for (int i = 0; i < 5; ++i) {
    if (store::RandomInt(6) == 1) ++Pitches();
  }
}

void SimulateBeforeResult() {
  game::GameState& g = game::Game();
  const game::ResultCode r = g.Play.Result;
  if (g.Play.Calls.TakePitchOn == 1 && g.IsInternetHost && BallResult(r)) ++BallsThrown();
  // In this mode each result stands for one pitch, so nothing is drawn.
  if (g.PitchByPitchMode == 1 && !g.Manual.ManualEntryOn && !ClockViolation()) {
    ++Pitches();
    if (BallResult(r)) ++BallsThrown();
    return;
  }
  // Set before the clock test, so the flag is current even when a violation adds no pitch.
  g.Play.FreshCountFlag = FreshCount() ? 1 : 0;
  if (ClockViolation()) return;
  if (g.Play.FreshCountFlag == 0) {
    CountUnderWay();
  } else {
    FreshCountPitches();
  }
}

}  // namespace

void SimulateCountForResult() {
  game::GameState& g = game::Game();
  if (g.Play.Result != game::ResultCode::Pickoff) SimulateBeforeResult();
  // Holds the count below the walk: where four balls make a walk, 4 goes back to 3.
  if (g.Counts.Balls == g.Counts.BallsForWalk) g.Counts.Balls = 3;
}

}  // namespace zephra::engine
