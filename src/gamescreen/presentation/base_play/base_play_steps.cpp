/*
 * Works out how many steps a line of the play lasts, then moves fielders, runners, batter and ball
 * in that many steps. BasePlayStepCount turns field distances, the thrower's arm and setup choices
 * into a count, and MoveBasePlay plays the steps against AnimStepCount in the shared
 * AnimationState. The start points in that state must be filled before the loop, since a step adds
 * the way from start to end, divided by the count, to where the marker stands now. The ends come
 * from the cues of the shown line. After the loop the batter's extra moves at first use counts of
 * their own, held back by the BatterTurnShown and BatterOverrunShown flags.
 */
#include <algorithm>
#include <cmath>

#include "game/parts/lines/animation_marks.h"
#include "game/state.h"
#include "gamescreen/presentation/base_play/base_play.h"
#include "gamescreen/presentation/base_play/line_ends.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

// The step count of a base-play line and the markers' moves: one frame a
// step (two on throws), then the batter's run through first, his turn and
// his trot on a single.
namespace zephra::gamescreen {

using namespace line_ends;
using game::ResultCode;
using play::Base;

namespace {

// On this marker code the count is measured from fielder 3's way to his end, and the batter may
// run through first afterwards.
constexpr int kStepsOnFirst = 93;

double Distance(Point a, Point b) { return std::hypot(a.Left - b.Left, a.Top - b.Top); }
int Floor(double value) { return static_cast<int>(std::floor(value)); }
// Comparing this with StartedOn tells whether the same player is still at a base; 0 means an empty
// base.
int OnBase(int base) { return game::Game().Counts.RunnerOnBase[base]; }
int StartedOn(int base) { return game::Game().Scoring.RunnerPlayerSlots[base]; }

Point Place(std::string_view name) {
  const TwipsRect r = GameScreen().Get(name).Rect;
  return {r.Left, r.Top};
}

// The arm of the thrower, as a share of the steps: a strong arm is quicker.
double ArmFactor() {
  // A share below 1 shortens the count. Without a valid position, side or player record the share
  // stays 1.
  const game::GameState& g = game::Game();
  const int fp = ShownPlay().FielderPosition;
  const int side = g.Counts.FieldingSide;
  const store::PlayerRecord* thrower =
      fp >= 1 && fp <= 9 && side >= 1 && side <= 2 ? ShownPlayer(side, g.Counts.Fielders(side, fp)) : nullptr;
  if (thrower == nullptr) return 1;
  // An arm of 6 is neutral: 1 gives 1.05 and 9 gives 0.97. On a steal the catcher arm counts
  // whatever position is shown.
  if (g.Play.Result == ResultCode::Steal || fp == 2) return 1 + 0.01 * (6 - thrower->CatcherArm);
  if (fp >= 7) return 1 + 0.01 * (6 - thrower->OutfieldArm);
  return 1;
}

// Gives the count before arm, setup and speed are applied. Codes outside the tested groups pass
// AnimStepCount through unchanged.
double BaseCount() {
  const AnimationState& a = Animation();
  const ResultCode r = game::Game().Play.Result;
  const int code = Code();
  const Point ball = Place("Ball");
  // A throw is timed by the ball's distance to its target: 4000 twips away gives 20 steps.
  if (code >= 101 && code <= 104) return 0.005 * Distance(ball, {a.MoveTargetLeft, a.MoveTargetTop});
  if (code != kRunnersOnly && code != kStepsOnFirst && (code < 400 || code > 499)) return a.AnimStepCount;
  double count = 400 * a.FieldScaleHeight;
  if (code == kRunnersOnly && play::Any(r, {ResultCode::WildPitch, ResultCode::PassedBall, ResultCode::BallWildPitch,
                                            ResultCode::BallPassedBall})) {
    count = Distance(Base(2), Base(3)) / 2;
  }
  if (code > 399) count /= 2;
  // The longest base leg among runners with an end replaces the count, so the one with the
  // farthest way sets the time. A leg of 3000 gives 0.4 * 3000 * 0.03 = 36 steps on kRunnersOnly
  // and 0.25 * 3000 * 0.03 = 22.5 from code 401 up. With no such runner the earlier count stays,
  // which is why longest starts at -1.
  if (code == kRunnersOnly || code >= 401) {
    double longest = -1;
    for (int i = 1; i <= 3; ++i) {
      if (RunnerHasEnd(i)) longest = std::max(longest, Distance(Base(i), Base(i + 1)));
    }
    if (longest >= 0) count = (code > 400 ? 0.5 : 0.8) * 0.5 * longest;
  }
  if (code == kStepsOnFirst) count = Distance(Place(FielderMarker(3).Label), FielderEnd(3));
  return count * 0.03;
}

// Decides whether a runner with an end really moves. Outside the listed grounder and bunt results
// he does; within them the tests run in order and a later one overrides an earlier one, so their
// order is part of the rule.
bool RunnerRuns(int i) {
  using RC = ResultCode;
  const game::GameState& g = game::Game();
  const RC r = g.Play.Result;
  if (!play::Any(r, {RC::GroundBall, RC::GroundBallError, RC::BangBangSafe, RC::BangBang, RC::OddBasesEmptyOut,
                     RC::RundownGroundBall, RC::BadBunt, RC::GoodBunt})) {
    return true;
  }
  // The force needs the bases behind him filled: a runner on second with first empty is not forced
  // and stays, even if the line has an end for him.
  bool forced = i == 1 || (i == 2 && OnBase(1) != 0) || (i == 3 && OnBase(2) != 0 && OnBase(1) != 0);
  if (i == 2 && ShownPlay().RunnerOnSecondHolds) forced = false;
  // This comes after the hold on second and so overrules it.
  if (g.Counts.BaseSituation == game::BaseState::FirstSecond) forced = true;
  if (r == RC::RundownGroundBall) forced = i == 3;
  if (g.Play.Steal.RunnerTargetBase[3] == 4) forced = true;
  const double endLeft = RunnerEnd(i).Left;
  // Ends are stored whole, so the base's left must be made whole too before the two can be equal.
  if (i == 3 && (endLeft == play::Whole(Base(3).Left) || endLeft == play::Whole(Base(4).Left))) forced = true;
  if (r == RC::BadBunt && OnBase(3) == StartedOn(3)) forced = true;
  if (i == 3 && Bunt() && OnBase(3) == StartedOn(3)) forced = false;
  const bool goes = g.Play.Throw.RunnerGoesOnGrounder.View() == "Y";
  if (i == 3 && Code() == 104 && Bunt() && goes) forced = true;
  // The player who began on second now stands on third, so his marker has to make the move.
  if (i == 2 && Bunt() && OnBase(3) != 0 && OnBase(3) == StartedOn(2)) forced = true;
  return forced;
}

// The runner played on at a base runs by how the play there goes.
double RunnerPace(int i) {
  // StepRunners asks for the pace at each step, so the random part is drawn anew and the runner's
  // speed varies along the way. A pace above 1 brings him in early, where StepRunners stops him at
  // his end; a pace below 1 leaves him short of it when the steps run out.
  const game::GameState& g = game::Game();
  if (i != game::PlayAnimationMarks().PlayAtBaseRunner) return 1;
  const game::PlayAtBaseCall call = g.Play.BaseCall;
  if (g.Play.RunnerSafe.View() == "Y") {
    if (call == game::PlayAtBaseCall::Close) return 1;
    if (call == game::PlayAtBaseCall::Easy) return 1.2 + 0.2 * Rnd();
    return 1 + 0.2 * Rnd();
  }
  if (g.Play.RunnerSafe.View() == "N") {
    // A close play keeps pace 1 whether he is safe or out, so the pace does not give the call
    // away.
    if (call == game::PlayAtBaseCall::Close) return 1;
    if (call == game::PlayAtBaseCall::Dead) return 0.6 + 0.2 * Rnd();
    return 0.8 + 0.2 * Rnd();
  }
  return 1;
}

// The catcher runs down a ball that got away from him; any other ball he
// follows over his own ground behind the plate, a few steps and no more: a
// ball at the wall does not take him from the plate, and a later throw home
// finds him there.
constexpr double kCatcherReach = 2;  // in display units from his spot

Point CatcherFollowTarget() {
  const Point ball = Place("Ball");
  if (Code() == kRunnersOnly && play::LooseBallKind(game::Game().Play.Result)) return ball;
  const Point spot = play::Spot(2);
  const double reach = kCatcherReach * Animation().DisplayValue;
  const double away = Distance(ball, spot);
  // Returning here also keeps a ball lying right on his spot from causing a division by zero
  // below.
  if (away <= reach) return ball;
  // With a reach of 200 and the ball 1000 away the share is 0.2, so he aims a fifth of the way
  // along the line to the ball.
  const double share = reach / away;
  return {spot.Left + (ball.Left - spot.Left) * share, spot.Top + (ball.Top - spot.Top) * share};
}

void StepFielders() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const double n = a.AnimStepCount;
  const int code = Code();
  const PlayView& v = ShownPlay();
  if (code != kRunnersOnly) {
    // On this triple the shown fielder keeps his place while the others go to their ends.
    const bool leaveChaser = code == 128 && v.BallDownTheLine == 1 && g.Play.Result == ResultCode::Triple;
    for (int p = 1; p <= 9; ++p) {
      const Point end = FielderEnd(p);
      // A left of 0 means the line has no move for this fielder.
      if (end.Left <= 0 || (leaveChaser && p == v.FielderPosition)) continue;
      const MarkerControls& m = FielderMarker(p);
      const double top = t.Get(m.Picture).Rect.Top + (end.Top - a.FielderStartTop[p]) / n;
      // A step that would bring the marker to 20 or less from the top is dropped, and the fielder
      // stands still for that step.
      if (top <= 20) continue;
      // The new place is handed to MoveFielderMarker through the shared MarkerMove fields, so both
      // must be set just before the call.
      a.MarkerMoveLeft = t.Get(m.Label).Rect.Left + (end.Left - a.FielderStartLeft[p]) / n;
      a.MarkerMoveTop = top;
      MoveFielderMarker(p);
    }
  }
  if (code == kRunnersOnly && a.LooseBallRerun) return;
  // A line that sends the catcher somewhere (the plate for a throw home, his
  // end of a rundown) takes him there and no farther.
  if (code != kRunnersOnly && FielderEnd(2).Left > 0) return;
  const MarkerControls& catcher = FielderMarker(2);
  // The target is worked out again at each step because the ball moves. StepBall runs later in the
  // step, so this is the ball's place after the step before.
  const Point ball = CatcherFollowTarget();
  const double top = t.Get(catcher.Picture).Rect.Top + (ball.Top - a.FielderStartTop[2]) / n;
  if (top <= 20) return;
  a.MarkerMoveLeft = t.Get(catcher.Label).Rect.Left + (ball.Left - a.FielderStartLeft[2]) / n;
  a.MarkerMoveTop = top;
  MoveFielderMarker(2);
}

void StepRunners() {
  AnimationState& a = Animation();
  for (int i = 1; i <= 3; ++i) {
    if (!RunnerHasEnd(i) || !RunnerRuns(i)) continue;
    const Point end = RunnerEnd(i);
    const double s = RunnerPace(i);
    const Point now = Place(RunnerMarker(i).Picture);
    Point next{now.Left + (end.Left - a.RunnerStartLeft[i]) * s / a.AnimStepCount,
               now.Top + (end.Top - a.RunnerStartTop[i]) * s / a.AnimStepCount};
    const bool leftward = a.RunnerStartLeft[i] > end.Left;
    // Passing the end is judged by left alone, in the direction of travel, and then both
    // coordinates are set to the end. Without this a runner with a pace above 1 would run past his
    // base.
    if ((leftward && next.Left <= end.Left) || (!leftward && next.Left >= end.Left)) next = end;
    a.MarkerMoveLeft = next.Left;
    a.MarkerMoveTop = next.Top;
    MoveRunnerMarker(i);
  }
}

// One step of the batter toward `end` from `start` in `count` steps.
void StepBatter(Point start, Point end, double count) {
  AnimationState& a = Animation();
  // The step starts from the marker's present place, while start and end give just its size;
  // callers must keep both fixed over the whole loop and pass a count above 0.
  const Point now = Place(BatterMarker(play::BatterBoxShown()).Label);
  a.MarkerMoveLeft = now.Left + (end.Left - start.Left) / count;
  a.MarkerMoveTop = now.Top + (end.Top - start.Top) / count;
  MoveBatterMarker();
}

void StepBatterRunner() {
  using RC = ResultCode;
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  const RC r = g.Play.Result;
  if (play::Any(r, {RC::Steal, RC::Pickoff, RC::Pitchout, RC::WildPitch, RC::PassedBall, RC::BallWildPitch,
                    RC::BallPassedBall})) {
    return;
  }
  const Point end = BatterEnd();
  if (end.Left <= 0 || end.Top <= 0 || Code() == kTrot) return;
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  const Point picture = Place(m.Picture);
  const Point first = Base(1);
  // Smaller tops are higher on the screen, so this means he is level with first or beyond it,
  // right of second, with an end no lower than first. On a ground ball he then stops there.
  const bool atFirst = picture.Top <= first.Top && picture.Left > Base(2).Left && end.Top <= first.Top;
  if (!(r == RC::GroundBall && atFirst)) StepBatter({a.BatterStartLeft, a.BatterStartTop}, end, a.AnimStepCount);
  // Tested after the move, so the flag is set in the same step in which he gets there.
  if (Place(m.Label).Top <= first.Top) a.BatterReachedFirst = true;
}

void StepBall() {
  AnimationState& a = Animation();
  const int code = Code();
  if (code == kRunnersOnly || code == kTrot || a.MoveTargetLeft <= 0 || a.MoveTargetTop <= 0) return;
  const Point ball = Place("Ball");
  double left = ball.Left + (a.MoveTargetLeft - a.MoveStartLeft) / a.AnimStepCount;
  double top = ball.Top + (a.MoveTargetTop - a.MoveStartTop) / a.AnimStepCount;
  // Landing exactly on the target removes what rounding leaves over. With 20 steps both
  // coordinates land at step 19 by the test below; with 300 steps left lands from step 297 and top
  // from step 299.
  if (a.AnimStep >= 0.99 * a.AnimStepCount) left = a.MoveTargetLeft;
  if (a.AnimStepCount <= a.AnimStep + 1) {
    left = a.MoveTargetLeft;
    top = a.MoveTargetTop;
  }
  GameScreen().Move("Ball", left, top);
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) AnimationFrameStep();
}

bool RunsThroughFirst() {
  using RC = ResultCode;
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const RC chance = g.Play.ChanceResult;
  // Later lines override earlier ones: a pickoff cancels a bunt, a bang-bang play overrules the
  // pickoff, and a turn or overrun already shown, or an unassisted play, rules the run out in any
  // case.
  bool run = play::Any(chance, {RC::BangBang, RC::BangBangSafe, RC::GroundBall, RC::GroundBallError, RC::GoodBunt,
                                RC::BadBunt, RC::OddBasesEmptyOut, RC::InfieldChance}) ||
             (chance == RC::Single && Bunt());
  if (Bunt()) run = true;
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pickoff) run = false;
  if (v.BangBangPlay) run = true;
  if (a.BatterTurnShown || a.BatterOverrunShown || v.UnassistedFlag == 1) run = false;
  return run;
}

void RunThroughFirst() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  // Set before the moves so that RunsThroughFirst refuses a second run.
  a.BatterOverrunShown = true;
  const Point start = Place(BatterMarker(play::BatterBoxShown()).Label);
  const Point first = Base(1);
  // The target lies past first as seen from home. With home's top at 6000 and first's at 4700 it
  // is 100 higher than first; with first's left at 5000 and second's at 3200 it is 300 farther
  // right, before the jitter.
  const double top = first.Top - (Base(4).Top - first.Top) / 13 + Jitter(100, 1);
  const double left = first.Left + (first.Left - Base(2).Left) / 6 + Jitter(100, 1);
  const Point target{left, top};
  // A way of 800 at speed factor 1 takes 10 steps; the floor of 5 keeps a short run visible.
  const int count = std::max(5, Floor(Distance(start, target) * 0.5 * 0.025 * a.AnimSpeedFactor));
  const bool slow = OnBase(1) != g.Counts.CurrentBatter &&
                    (g.Play.GroundBall.DoublePlayMade || g.Play.ChanceResult == ResultCode::GroundBall);
  for (int i = 1; i <= count; ++i) {
    StepBatter(start, target, count);
    if (count >= 10) a.FrameRefreshRequest = true;
    Frames(slow ? 2 : 1);
  }
}

// A count of the single's legs at first, from `count`, the screen's size
// and speed.
int LegCount(double count, double share) {
  const AnimationState& a = Animation();
  // A scale of 100 changes nothing, and 200 lengthens the leg by 1.3.
  count *= 1 + 0.003 * (store::Setup().ChalkBoardScale - 100);
  count = Floor(count * a.FieldScaleHeight);
  count *= share;
  return Floor(count * a.AnimSpeedFactor);
}

void TurnAtFirst() {
  AnimationState& a = Animation();
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  const Point first = Base(1);
  // From 40 steps, with scale 100 and both factors 1, this leg takes 16 steps and the next,
  // counted from it, 8.
  const int leg1 = LegCount(a.AnimStepCount, 0.4);
  Point start = Place(m.Picture);
  for (int i = 1; i <= leg1; ++i) {
    StepBatter(start, first, leg1);
    AnimationFrameStep();
  }
  // From here on neither a run through first nor another turn can follow.
  a.BatterTurnShown = true;
  const double top = first.Top - (Base(4).Top - first.Top) / 7 + Jitter(100, 1);
  const double left = first.Left - (first.Left - Base(2).Left) / 6 + Jitter(100, 1);
  // The start is read again because the first leg has moved the marker.
  start = Place(m.Picture);
  const int leg2 = LegCount(leg1, 0.5);
  for (int i = 1; i <= leg2; ++i) {
    StepBatter(start, {left, top}, leg2);
    AnimationFrameStep();
  }
}

void TrotToFirst() {
  AnimationState& a = Animation();
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  Point start = Place(m.Label);
  if (play::PhotoIcons()) start.Left = Place(m.Photo).Left;
  a.BatterStartLeft = start.Left;
  a.BatterStartTop = start.Top;
  // An end whose left matches second's is kept; any other end is replaced by first, which brings a
  // batter who has made his turn back to the base.
  if (BatterEnd().Left != play::Whole(Base(2).Left)) SetBatterEnd(Base(1));
  const Point end = BatterEnd();
  // A way of 400 at speed factor 1 takes 20 steps; a count of 0 leaves him where he is.
  const int count = Floor(Distance(start, end) * 0.5 * 0.1 * a.AnimSpeedFactor);
  for (int i = 1; i <= count; ++i) {
    StepBatter(start, end, count);
    AnimationFrameStep();
  }
}

void AfterTheSteps() {
  using RC = ResultCode;
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const PlayView& v = ShownPlay();
  const int code = Code();
  const RC r = g.Play.Result;
  if (code >= 400 || code == 102) Frames(4);
  if (g.Scoring.PlayFinished || g.Play.BootFlag == 1) t.SetColors("Ball", t.Get("Ball").Fore, kRed);
  const bool overrun = code == 101 || code == kStepsOnFirst || v.BangBangPlay ||
                       (code == 102 && OnBase(1) == g.Counts.CurrentBatter);
  if (overrun && RunsThroughFirst()) RunThroughFirst();
  const RC chance = g.Play.ChanceResult;
  const bool error = g.Step.ErrorCodeText.View().starts_with("E");
  // Read after the run through first, since that run can carry him above the base and so rule out
  // the turn.
  const bool belowFirst = t.Get(BatterMarker(play::BatterBoxShown()).Picture).Rect.Top > Base(1).Top;
  if (chance != RC::BangBang && chance != RC::InfieldChance && r == RC::Single && !error && !a.BatterTurnShown &&
      !Bunt() && belowFirst) {
    TurnAtFirst();
  }
  if (r == RC::Single && !Bunt() && v.BangThrowToFirst != 1 && !v.BangBangPlay && code != kRunnersOnly &&
      OnBase(1) == g.Counts.CurrentBatter) {
    // Must come after the turn, which leaves him beyond the base he holds.
    TrotToFirst();
  }
  // A relay or a throw home leaves runner 3's end on the base he was sent to.
  const int target = g.Play.Steal.RunnerTargetBase[3];
  if (code >= 404 && code <= 406 && target >= 1 && target <= 4) SetRunnerEnd(3, Base(target));
  if (Line() == g.Play.PlayLineCount) Frames(2);
  if (r == RC::Steal) Frames(3);
}

}  // namespace

int BasePlayStepCount() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  const store::SetupRecord& prefs = store::Setup();
  double count = BaseCount();
  const int last = std::clamp(g.Play.PlayLineCount, 1, game::kPlayLineCapacity);
  if (g.Play.Result == ResultCode::Single && g.Play.BattedBallType == game::BattedBall::GrounderThrowRare) {
    // Cleared before the flag is read below, so this single does not get the 1.3 stretch.
    Cues().PlayMarkerFlags[last] = 0;
  }
  const bool compatible = prefs.SoundVideoCompatibilityMode == 1;
  if (compatible && prefs.DiamondSize == 1) count *= 0.8;
  if (compatible && prefs.SoundEffectsOn == 1) count *= 0.8;
  if (Cues().PlayMarkerFlags[last] == 1) count *= 1.3;
  if (g.Play.Result == ResultCode::Steal) count *= 1.1;
  if (Code() != kRunnersOnly) count *= ArmFactor();
  // A rerun drops all that was worked out above and takes a short random count; the speed factor
  // still applies.
  if (a.LooseBallRerun) count = R(5) + 10;
  // As an example, a base of 20 with the marker flag, a steal and a catcher arm of 1 gives 20 *
  // 1.3 * 1.1 * 1.05 = 30.03, so 30 steps at speed factor 1. At least 3 steps keep the count
  // usable as a divisor.
  return std::max(3, Floor(count * a.AnimSpeedFactor));
}

void MoveBasePlay() {
  AnimationState& a = Animation();
  const int code = Code();
  const bool throwLine = (code >= 101 && code <= 104) || code >= 400;
  // The counter lives in the shared state because StepBall reads it to know when to land the ball.
  for (a.AnimStep = 1; a.AnimStep <= a.AnimStepCount; ++a.AnimStep) {
    StepFielders();
    StepRunners();
    StepBatterRunner();
    StepBall();
    if (a.AnimStepCount >= 10) a.FrameRefreshRequest = true;
    Frames(throwLine ? 2 : 1);
  }
  AfterTheSteps();
}

}  // namespace zephra::gamescreen
