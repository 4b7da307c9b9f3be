/*
 * Picks end points for the batter-runner and the three runners from the play's result and stores
 * them, rounded, for the line being animated. `SetRunnerEndPoints` chooses one group of rules; the
 * adjusting functions then overwrite single points, so they have to run after it. Most points are
 * a weighted mix of two bases, with Base(4) standing for home, both as the batter's start and as
 * the goal of the runner on third. A stored top of 0 means that a runner has no end point yet, and
 * some rules fill just those.
 */
#include "gamescreen/presentation/markers/runner_end_points.h"

#include <algorithm>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

using game::ResultCode;
using play::Base;
using play::Blend;
using play::Point;

// The batter-runner's end is kept in the line's ball point, apart from the path points 1 to 3 of
// the runners.
void EndBatter(Point p) {
  PlayView& v = ShownPlay();
  const int line = Animation().AnimPlayLine;
  v.Cues.PlayBallLeft[line] = play::Whole(p.Left);
  v.Cues.PlayBallTop[line] = play::Whole(p.Top);
}

void EndRunner(int k, Point p) {
  PlayView& v = ShownPlay();
  const int line = Animation().AnimPlayLine;
  v.Cues.PlayPathLeft(line, k) = play::Whole(p.Left);
  v.Cues.PlayPathTop(line, k) = play::Whole(p.Top);
}

// The top alone decides, so a point placed at top 0 would count as unset as well.
bool Unset(int k) { return ShownPlay().Cues.PlayPathTop(Animation().AnimPlayLine, k) == 0; }

// (a x base k + b x base k+1) / 2 for every runner, or only the unset ones.
void RunnersPartWay(double a, double b, bool onlyUnset) {
  for (int k = 1; k <= 3; ++k) {
    // Weights 0.7 and 1.3 are halved to 0.35 and 0.65, which puts the runner 65 percent of the way
    // to the next base.
    if (!onlyUnset || Unset(k)) EndRunner(k, Blend(a / 2, Base(k), b / 2, Base(k + 1)));
  }
}

// No player record gives speed 0, which the formulas below treat as the slowest runner.
int Speed(int side, int slot) {
  const store::PlayerRecord* p = ShownPlayer(side, slot);
  return p != nullptr ? p->BaseRun : 0;
}
// Reads the batter of the running counts, used for grounders and singles; fly outs and line outs
// take the batter of the shown play instead.
int BatterSpeed() {
  const game::GameState& g = game::Game();
  return Speed(g.Counts.BattingSide, g.Counts.CurrentBatter);
}
int ShownBatterSpeed() {
  const game::GameRecords& r = game::Game().Records;
  return Speed(r.VideoBattingSide, r.VideoBatterSlot);
}

bool Occupied(int base) { return game::Game().Counts.RunnerOnBase[base] >= 1; }

bool SituationIs(std::initializer_list<game::BaseState> states) {
  const game::BaseState now = game::Game().Counts.BaseSituation;
  return std::find(states.begin(), states.end(), now) != states.end();
}

// The forced mark of runner k on a grounder, in its rules' order.
bool GroundBallForced(int k) {
  const game::GameState& g = game::Game();
  PlayView& v = ShownPlay();
  const ResultCode r = g.Play.Result;
  const bool bang = play::BangKind(r);
  const auto& onBase = g.Counts.RunnerOnBase;
  const auto& slots = g.Scoring.RunnerPlayerSlots;
  // The plain force: a runner must go when each base behind him is taken. The rules after it may
  // overturn this, and the later one wins, so their order matters.
  bool f = k == 1 || (k == 2 && Occupied(1)) || (k == 3 && Occupied(1) && Occupied(2));
  if (k == 2 && v.RunnerOnSecondHolds && !bang) f = false;
  if (k == 2 && bang && slots[1] == 0 && v.FielderPosition > 4 && v.BangThrowToFirst == 1) f = false;
  if (SituationIs({game::BaseState::FirstSecond})) f = true;
  if (r == ResultCode::Foul && v.FoulKind == game::FoulKind::Tip) f = false;
  if (r == ResultCode::CatcherDinged) {
    // Asking for the mark also changes the shown play here: the foul kind becomes a tip.
    v.FoulKind = game::FoulKind::Tip;
    f = false;
  }
  if (v.BuntOn && onBase[3] == slots[2]) f = true;
  // On a bang kind, runners 2 and 3 are judged anew, by whether the player listed for their base
  // now stands on the next one or by the base situation.
  if (bang && k == 2) f = onBase[3] == slots[2] || SituationIs({game::BaseState::FirstSecond, game::BaseState::Loaded});
  if (bang && k == 3) f = onBase[4] == slots[3] || SituationIs({game::BaseState::Loaded});
  return f;
}

void GroundBallEnds() {
  const game::GameState& g = game::Game();
  PlayView& v = ShownPlay();
  const ResultCode r = g.Play.Result;
  for (int k = 1; k <= 3; ++k) {
    if (!GroundBallForced(k)) continue;
    // A forced runner ends 60 percent of the way to the next base, 200 higher on the screen; a
    // runner without the mark keeps the point he had.
    Point p = Blend(0.4, Base(k), 0.6, Base(k + 1));
    p.Top -= 200;
    EndRunner(k, p);
  }
  const bool tip = (r == ResultCode::Foul && v.FoulKind == game::FoulKind::Tip) || r == ResultCode::CatcherDinged;
  if (play::Any(r, {ResultCode::BangBang, ResultCode::BangBangSafe, ResultCode::GroundBallError})) {
    EndBatter(Blend(0.485, Base(1), 0.515, Base(4)));
  } else if (!tip) {
    // Here a larger `f` leaves the batter nearer home: 0 is halfway to first, 1 is home itself.
    // Speed 5 with a draw of 0.5 gives 0.2 + 0.15 = 0.35, so 32.5 percent of the way.
    double f = (10 - BatterSpeed()) * 0.04 + 0.3 * Rnd();
    if (g.Scoring.DoublePlayRecorded || (g.Scoring.RunnerPlayerSlots[1] >= 1 && g.Counts.Outs <= 1)) {
      // With a double play, or a runner on first and fewer than two outs, the batter gets farther:
      // 0.35 drops to 0.245, which is about 38 percent of the way.
      f = std::min(0.7 * f, 0.4);
    }
    f = std::min(f, 1.0);
    EndBatter(Blend((1 - f) / 2, Base(1), (1 + f) / 2, Base(4)));
  }
  const int line = Animation().AnimPlayLine;
  // The capacity test comes first so that `line + 1` is read only while it is within the play
  // lines.
  const bool nextThrowsToFirst = line < game::kPlayLineCapacity && v.Cues.PlayMarkerCode[line + 1] == 101;
  if (v.FielderPosition < 5 && !g.Play.GroundBall.DoublePlayMade &&
      nextThrowsToFirst) {
    EndBatter(Blend(0.5, Base(1), 0.5, Base(4)));
  }
  if (g.Play.ChanceResult == ResultCode::WackyEmptySingleOrGroundBall) {
    EndBatter(Base(1));
    v.Cues.PlayThrowLeft(line, 4) = play::Whole(Base(2).Left);
    v.Cues.PlayThrowTop(line, 4) = play::Whole(Base(2).Top);
  }
}

void HitEnds(ResultCode r) {
  const game::BattedBall type = game::Game().Play.BattedBallType;
  Point batter = Base(1);
  if (r == ResultCode::Single) {
    // For a single, `f` is what the batter lacks: speed 5 and a draw of 0.5 give 0.5, which ends
    // him 75 percent of the way to first. The clamp below keeps him between 75 and 97.5 percent.
    double f = (10 - BatterSpeed()) * 0.05 + 0.5 * Rnd();
    if (type == game::BattedBall::Liner) f += 0.2;
    f = std::clamp(f, 0.05, 0.5);
    batter = Blend((2 - f) / 2, Base(1), f / 2, Base(4));
    if (type == game::BattedBall::Pop || type == game::BattedBall::HighPop ||
        type == game::BattedBall::GrounderThrowRare) {
      batter = Base(1);
    }
  }
  EndBatter(batter);
  for (int k = 1; k <= 3; ++k) {
    // Points set earlier are kept; the others aim a little right of and above the next base.
    if (Unset(k)) EndRunner(k, {Base(k + 1).Left + 100, Base(k + 1).Top - 200});
  }
}

void FlyOutEnds() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  double f = 0.7;
  switch (v.HitDepthDetail) {
    case game::BallDepth::Short: f = 0.5; break;
    case game::BallDepth::Long: f = 0.9; break;
    case game::BallDepth::LongPlus: f = 0.95; break;
    default: break;
  }
  // Now `f` is the share of the way already run: the default 0.7 with speed 5 becomes 0.8.
  f += 0.02 * ShownBatterSpeed();
  if (g.Play.FlyPhraseFlag == 1) f = 0.98 + 0.05 * Rnd();
  // The cap lies above 1, so a batter may end slightly past first.
  f = std::min(f, 1.03);
  EndBatter(Blend(f, Base(1), 1 - f, Base(4)));
  EndRunner(1, {(Base(1).Left + Base(2).Left) / 2, (Base(1).Top + 3 * Base(2).Top) / 4});
  EndRunner(2, {(Base(2).Left + Base(3).Left) / 2, Base(2).Top});
  // With two outs before the play the point of the runner on third is left as it was.
  if (g.Play.OutsBeforePlay <= 1) {
    EndRunner(3, {Base(3).Left + 200 * a.FieldScaleWidth, Base(3).Top + 300 * a.FieldScaleHeight});
  }
}

void LineOutEnds() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const game::PitchCalls& calls = g.Play.Calls;
  const bool infielder = v.FielderPosition < 7;
  double f = infielder ? 0.34 + 0.05 * Rnd() : 0.57 + 0.05 * Rnd();
  if (v.FielderPosition != v.HitLocation) f += infielder ? 0.04 : 0.07;
  f += 0.02 * Rnd() * ShownBatterSpeed();
  EndBatter(Blend(f, Base(1), 1 - f, Base(4)));
  const bool chance = Chance(3);
  if (chance || v.RunnerCaughtOffBase || calls.RunAndHitOn || calls.HitAndRunOn) {
    // `m` is the weight of the runner's own base: 1.6 gives 0.8 and 0.2, so he is 20 percent of
    // the way off it.
    const double m = 1.4 + 0.4 * Rnd();
    RunnersPartWay(m, 2 - m, false);
  }
  // Overwrites the short lead above when the runners were sent or two were out: they end 65
  // percent along.
  if (calls.HitAndRunOn || calls.RunAndHitOn || g.Play.OutsBeforePlay == 2) RunnersPartWay(0.7, 1.3, false);
}

void PopUpEnds() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  Point batter = Blend(0.35, Base(1), 0.65, Base(4));
  if (v.BuntPoppedUp) batter.Top = Base(4).Top - 200 - R(600);
  EndBatter(batter);
  // Runners hold their bases unless two were out, when the next line sends them on.
  for (int k = 1; k <= 3; ++k) EndRunner(k, Base(k));
  if (g.Play.OutsBeforePlay == 2) RunnersPartWay(0.7, 1.3, false);
}

void WalkEnds() {
  const game::GameState& g = game::Game();
  Point batter = Base(1);
  // With this flag set the batter ends midway between spot 1 and home instead of on first, lowered
  // by half a label's height.
  if (g.Play.PitchIncidentFlag1 == 1) {
    const Point pitcher = play::Spot(1);
    batter = {(pitcher.Left + Base(4).Left) / 2,
              (pitcher.Top + Base(4).Top) / 2 + GameScreen().Get("Dlab(1)").Rect.Height / 2};
  }
  EndBatter(batter);
  EndRunner(1, Base(2));
  const bool two = SituationIs({game::BaseState::FirstSecond, game::BaseState::FirstThird, game::BaseState::Loaded});
  if (two) EndRunner(2, Base(3));
  if (SituationIs({game::BaseState::Loaded})) EndRunner(3, Base(4));
}

}  // namespace

void SetRunnerEndPoints() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  using RC = ResultCode;
  const RC r = g.Play.Result;
  if (r == RC::Strikeout) {
    // Without the remark flag a strikeout writes no end point at all.
    if (v.StrikeoutRemarkFlag == 1) EndBatter(Base(4));
  } else if (play::LooseBallKind(r)) {
    for (int k = 1; k <= 3; ++k) {
      // A target outside 1 to 4 leaves that runner's point untouched.
      const int target = g.Play.Steal.RunnerTargetBase[k];
      if (target >= 1 && target <= 4) EndRunner(k, Base(target));
    }
  } else if (play::Any(r, {RC::Walk, RC::HitByPitch, RC::IntentionalWalk})) {
    WalkEnds();
  } else if (play::Any(r, {RC::Double, RC::Triple, RC::HomeRun, RC::Single})) {
    HitEnds(r);
  } else if (r == RC::FlyOut) {
    FlyOutEnds();
  } else if (r == RC::FlyOutError) {
    EndBatter(Base(1));
    for (int k = 1; k <= 3; ++k) EndRunner(k, Base(k + 1));
  } else if (play::Any(r, {RC::PopOut, RC::PopOutError, RC::FoulError})) {
    PopUpEnds();
  } else if (r == RC::LineOut) {
    LineOutEnds();
  } else if (play::GroundKind(r) || play::Any(r, {RC::Foul, RC::HitRunner, RC::CatcherDinged})) {
    GroundBallEnds();
  } else {
    RunnersPartWay(0.9, 1.3, true);
  }
}

void EndLineOutRunners() {
  // Tests the result being animated, not `Play.Result`, and leaves runners who already have a
  // point alone.
  if (ShownPlay().AnimResultCode == ResultCode::LineOut && game::Game().Play.OutsBeforePlay == 2) {
    RunnersPartWay(0.7, 1.3, true);
  }
}

void AdjustGrounderRunner() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const bool rightSide = v.FielderPosition == 3 || v.FielderPosition == 4;
  if (g.Play.Result == ResultCode::GroundBall && g.Play.BasesBeforePlay == game::BaseState::Second && rightSide) {
    // Replaces the usual 60 percent of a grounder by 80 percent of the way to third.
    Point p = Blend(0.2, Base(2), 0.8, Base(3));
    p.Top -= 200;
    EndRunner(2, p);
  }
}

void AdjustRunnerEndPoints() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  AnimationState& a = Animation();
  if (g.Play.Result == ResultCode::Single) {
    // Overrides the point short of first that `HitEnds` may have chosen for the single.
    EndBatter(Base(1));
    a.BatterReachedFirst = true;
  }
  if (v.BuntOn && v.FirstBasemanTagFlag == 1 && v.FielderPosition == 3) {
    const int r = R(100);
    // The tag happens two thirds of the way to first. Ball, first baseman and batter are set
    // within 50 of each other so that they meet there.
    a.BallTargetLeft = (2 * Base(1).Left + Base(4).Left) / 3 - r;
    a.BallTargetTop = (2 * Base(1).Top + Base(4).Top) / 3;
    a.FielderMarkerLeft[3] = a.BallTargetLeft + 50;
    a.FielderMarkerTop[3] = a.BallTargetTop - 50;
    EndBatter({a.BallTargetLeft + 50, a.BallTargetTop + 50});
  }
  if (v.BuntOn && g.Play.GrounderPhraseDone == 1) {
    const int r = R(100);
    // One sixth of the way from home to first. This runs second, so its target replaces the one
    // above if both conditions hold.
    a.BallTargetLeft = (Base(1).Left + 5 * Base(4).Left) / 6 - r;
    a.BallTargetTop = (Base(1).Top + 5 * Base(4).Top) / 6;
    EndBatter({a.BallTargetLeft + 50, a.BallTargetTop + 50});
  }
}

bool RunnerForced(int k) {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  bool f = k == 1 || (k == 2 && Occupied(1)) || (k == 3 && Occupied(1) && Occupied(2));
  if (k == 2 && v.RunnerOnSecondHolds) f = false;
  if (SituationIs({game::BaseState::FirstSecond})) f = true;
  // Comes after the hold rule, so a lone runner on second runs on a ball to position 3 or 4 even
  // when marked as holding.
  if (g.Play.BasesBeforePlay == game::BaseState::Second && (v.FielderPosition == 3 || v.FielderPosition == 4)) f = true;
  return f;
}

}  // namespace zephra::gamescreen
