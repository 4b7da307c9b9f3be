/*
 * Draws one pitch by moving the ball and the runners' markers a small share of their way per
 * frame. AnimatePitch measures the park picture, lets TakeLeads store the runners' targets in the
 * shown play's cues and PitchEnd choose the ball's target, then spreads both over PitchStepCount
 * steps. The speed label goes up when the ball arrives, and RollAway carries a loose ball on
 * behind the plate. Scales, start spots and step counters live in the shared Animation() state, so
 * they have to be set before the helpers that read them.
 */
#include "gamescreen/presentation/pitch_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/ball_targets.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "platform/playback/waits.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using game::ResultCode;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double value) { return static_cast<int>(store::RoundHalfEven(value)); }

bool LooseBall(ResultCode r) {
  return r == ResultCode::WildPitch || r == ResultCode::PassedBall || r == ResultCode::BallWildPitch ||
         r == ResultCode::BallPassedBall;
}



// Where each runner leads off to, into the line's path points.
void TakeLeads(int line) {
  const game::GameState& g = game::Game();
  const game::PitchCalls& calls = g.Play.Calls;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  const AnimationState& a = Animation();
  game::PlayLineCues& cues = ShownPlay().Cues;
  const bool running = calls.HitAndRunOn || calls.RunAndHitOn;
  ScreenTable& t = GameScreen();
  for (int base = 1; base <= 3; ++base) {
    // The lead is a share of the way to the next base; a draw of 0.5 gives 0.15. The draw is taken
    // for each base, occupied or not.
    double r = 0.13 + 0.04 * Rnd();
    const store::PlayerRecord* runner = ShownPlayer(g.Records.VideoBattingSide, g.Scoring.RunnerPlayerSlots[base]);
    // An empty base has no record and counts as speed 0.
    const int speed = runner != nullptr ? runner->BaseRun : 0;
    if (speed >= R(7) + 3) r += 0.02;
    if (speed >= R(3) + 7) r += 0.02;
    // With two outs or a running play on, the runner has more reason to stray, so the lead grows
    // by 0.06 and up to a further draw's share.
    if (g.Play.OutsBeforePlay == 2 || running) r += 0.06 + 0.03 * Rnd();
    if (base == 3 && calls.SqueezeOn && !calls.RunnerGoing[3]) r += 0.10 + 0.03 * Rnd();
    // Spot base + 1 is the next base, with spot 4 standing for home. From 1000 to 500 a share of
    // 0.15 gives 925.
    double left = spots.MarkerSpotLeft[base] + r * (spots.MarkerSpotLeft[base + 1] - spots.MarkerSpotLeft[base]);
    double top = spots.MarkerSpotTop[base] + r * (spots.MarkerSpotTop[base + 1] - spots.MarkerSpotTop[base]);
    // On a pickoff attempt the lead is a fixed offset from where the marker stands now, scaled to
    // the park picture, in place of the share worked out above. Entry 0 of both tables only fills
    // the index, as bases count from 1.
    if (calls.PickoffAttempt) {
      constexpr double kLeadAcross[] = {0, -200, -200, 100};
      constexpr double kLeadDown[] = {0, -20, 0, 50};
      const TwipsRect picture = t.Get(RunnerMarker(base).Picture).Rect;
      left = picture.Left + kLeadAcross[base] * a.FieldScaleHeight;
      top = picture.Top + kLeadDown[base] * a.FieldScaleHeight;
    }
    cues.PlayPathLeft(line, base) = Whole(left);
    cues.PlayPathTop(line, base) = Whole(top);
  }
  if (!running) return;
  // One draw serves all three runners here, so they run in step, and it replaces what the loop
  // above stored, pickoff offsets included.
  const double r = 0.30 + 0.15 * Rnd();
  for (int base = 1; base <= 3; ++base) {
    cues.PlayPathLeft(line, base) =
        Whole(spots.MarkerSpotLeft[base] + r * (spots.MarkerSpotLeft[base + 1] - spots.MarkerSpotLeft[base]));
    cues.PlayPathTop(line, base) =
        Whole(spots.MarkerSpotTop[base] + r * (spots.MarkerSpotTop[base + 1] - spots.MarkerSpotTop[base]));
  }
}

struct Point {
  double Left = 0;
  double Top = 0;
};

// Where the pitch ends for its result.
Point PitchEnd(ResultCode result) {
  ScreenTable& t = GameScreen();
  const AnimationState& a = Animation();
  const game::GameState& g = game::Game();
  const TwipsRect catcher = t.Get(FielderMarker(2).Picture).Rect;
  // The usual target: a little left of the middle of the catcher's picture, shifted with the width
  // scale.
  const double c = catcher.Left + catcher.Width / 2 - 90 * a.FieldScaleWidth;
  const double top = catcher.Top;
  const double s = a.FieldScaleHeight;
  switch (result) {
    case ResultCode::WildPitch:
    case ResultCode::PassedBall:
    case ResultCode::BallWildPitch:
    case ResultCode::BallPassedBall: {
      // Takes away a speed label that may still stand where the ball is about to pass.
      t.SetVisible("PitchSpeedRadarOnField", false);
      // A loose ball passes the catcher on either side of his middle, with some scatter added to
      // both coordinates.
      double left = Chance(2) ? catcher.Left + catcher.Width / 2 + 90 * a.FieldScaleWidth : c;
      left += Jitter(300, s);
      return {left, top + Jitter(150, s)};
    }
    // The miss is measured in widths of the pitcher's photo, so it grows and shrinks with the
    // markers.
    case ResultCode::Ball: return {c + t.Get(FielderMarker(1).Photo).Rect.Width * Jitter(1.0), top};
    case ResultCode::IntentionalWalk:
      ShownPlay().Cues.PlayMarkerCode = {};
      return {c + Jitter(50, s), top};
    case ResultCode::Strike:
    case ResultCode::Walk: return {c + Jitter(50, s), top};
    case ResultCode::Strikeout:
    case ResultCode::Steal: return {c, top + Jitter(50, s)};
    case ResultCode::HitByPitch: {
      const game::GameRecords& r = g.Records;
      const char bats = HandLetter(ShownPlayer(r.VideoBattingSide, r.VideoBatterSlot), false);
      const char throws = HandLetter(ShownPlayer(r.VideoFieldingSide, r.VideoPitcherSlot), true);
      // A switch hitter takes the box opposite the pitcher's hand: 'S' against 'L' gives box 2,
      // against 'R' box 1. The ball then goes to the right side of the frame in box 2 and to the
      // left edge in box 1.
      const int box = bats == 'R' || (bats == 'S' && throws == 'L') ? 2 : 1;
      const TwipsRect frame = t.Get(BatterMarker(box).Frame).Rect;
      return {box == 2 ? frame.Left + frame.Width - 150 * a.FieldScaleWidth : frame.Left, frame.Top + 50};
    }
    // The other results end near the plate spot, in front of the catcher. AnimatePitch has to set
    // PlateSpotTop before this is called.
    default: return {c, a.PlateSpotTop + 17 * s};
  }
}

// Moves the ball and its shadow to (left, top).
void MoveBall(double left, double top) {
  ScreenTable& t = GameScreen();
  t.Move("Ball", left, top);
  t.Move("BlackBall", left, top);
}

// The ball of a wild pitch or passed ball rolls away behind the plate.
void RollAway() {
  ScreenTable& t = GameScreen();
  AnimationState& a = Animation();
  const double d = a.DisplayValue;
  const TwipsRect ball = t.Get("Ball").Rect;
  // The added 1 keeps the range of the draw at one or more even when the display value is below 1.
  const double endLeft = ball.Left + d / 2 + R(static_cast<int>(std::floor(1 + d)));
  // Held one display value above the foot of the park picture, so the ball doesn't roll out of it.
  const double endTop = std::min(ball.Top + 1.2 * d + R(300) * a.FieldScaleHeight, t.Get("ParkImage").Rect.Height - d);
  const int count = R(3) + 7;
  // Reuses the step counters of the pitch, whose loop is over by now. A draw of 2 at speed factor
  // 1 gives 9 steps.
  a.AnimStepCount = std::max(5, static_cast<int>(std::floor(count * a.AnimSpeedFactor)));
  const double stepLeft = (endLeft - ball.Left) / a.AnimStepCount;
  const double stepTop = (endTop - ball.Top) / a.AnimStepCount;
  for (a.AnimStep = 1; a.AnimStep <= a.AnimStepCount; ++a.AnimStep) {
    const TwipsRect now = t.Get("Ball").Rect;
    MoveBall(now.Left + stepLeft, now.Top + stepTop);
    if (a.AnimStep < a.AnimStepCount) AnimationFrameStep();
  }
}

}  // namespace

int PitchStepCount(double distance, int pitchSpeed, double speedFactor) {
  const store::SetupRecord& prefs = store::Setup();
  const bool compatible = prefs.SoundVideoCompatibilityMode == 1;
  double count = distance * 0.015;
  // 4000 twips start as 60 steps; a pitch of 100 makes that 60 * 0.85 * 0.8 = 40.8, cut to 40 at
  // factor 1. Speeds outside the range leave the count alone, which also keeps a speed of 0 out of
  // the division.
  if (pitchSpeed >= 51 && pitchSpeed <= 119) count *= 85.0 / pitchSpeed * 0.8;
  // These cuts multiply: with all three in force the count falls to 0.512 of itself.
  if (prefs.DiamondSize == 1) count *= 0.8;
  if (compatible && prefs.DiamondSize == 1) count *= 0.8;
  if (compatible && prefs.SoundEffectsOn == 1) count *= 0.8;
  return std::max(5, static_cast<int>(std::floor(count * speedFactor)));
}

void AnimatePitch() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const ResultCode result = g.Play.Result;
  // Set before the early returns below, so the display value and fence line are renewed even when
  // no pitch is drawn.
  a.DisplayValue = 200 * a.FieldScaleHeight;
  FindHitFenceLine();
  if (g.ZoomTarget.View() != "N") return;
  // A pickoff by the pitcher throws nothing to the plate; one by the catcher still needs the
  // pitch.
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pickoff && result != ResultCode::CatcherPickoff) return;
  a.PlayAnimationShown = true;
  a.SingleTurnShown = false;
  a.BatterReachedFirst = false;
  // First base's spot follows the runner's marker as it stands, and must be set before TakeLeads
  // measures from it.
  game::MarkerSpots().MarkerSpotLeft[1] = Whole(t.Get(RunnerMarker(1).Picture).Rect.Left + 100);
  t.SetVisible("CardPicture(0)", false);
  t.SetColors("Ball", t.Get("Ball").Fore, kWhite);
  t.Raise("BlackBall");
  t.Raise("Ball");
  const TwipsRect park = t.Get("ParkImage").Rect;
  // Scale 1 is a park picture of 20533 by 11118 twips; one 5559 high gives a height scale of 0.5.
  // TakeLeads and PitchEnd both use these, so they come first.
  a.FieldScaleHeight = park.Height / 11118;
  a.FieldScaleWidth = park.Width / 20533;
  const TwipsRect catcher = t.Get(FielderMarker(2).Picture).Rect;
  a.PlateSpotLeft = Whole(catcher.Left);
  a.PlateSpotTop = Whole(catcher.Top - 400);
  // The starts are kept before anything moves, because each step's share is measured from them.
  for (int base = 1; base <= 3; ++base) {
    const TwipsRect picture = t.Get(RunnerMarker(base).Picture).Rect;
    a.RunnerStartLeft[base] = picture.Left;
    a.RunnerStartTop[base] = picture.Top;
  }
  const int line = a.AnimPlayLine;
  TakeLeads(line);
  t.SetVisible("Ball", true);
  platform::CurrentWaiter().Sleep(0.25);
  const TwipsRect ball = t.Get("Ball").Rect;
  a.MoveStartLeft = ball.Left;
  a.MoveStartTop = ball.Top;
  const Point end = PitchEnd(result);
  a.AnimStepCount = PitchStepCount(std::hypot(end.Left - ball.Left, end.Top - ball.Top), g.Step.PitchSpeed,
                                   a.AnimSpeedFactor);
  const game::PlayLineCues& cues = ShownPlay().Cues;
  const bool effects = store::Setup().Volume0 > 0;
  for (a.AnimStep = 1; a.AnimStep <= a.AnimStepCount; ++a.AnimStep) {
    for (int base = 1; base <= 3; ++base) {
      const double leadLeft = cues.PlayPathLeft(line, base);
      const double leadTop = cues.PlayPathTop(line, base);
      // A coordinate of 0 or less means no lead point, and the marker stays.
      if (leadLeft <= 0 || leadTop <= 0) continue;
      const TwipsRect now = t.Get(RunnerMarker(base).Picture).Rect;
      // Adds an equal share to the present place: from 1000 to 880 in 40 steps is -3 a step.
      // Dividing is sound because the count is at least 5.
      a.MarkerMoveLeft = now.Left + (leadLeft - a.RunnerStartLeft[base]) / a.AnimStepCount;
      a.MarkerMoveTop = now.Top + (leadTop - a.RunnerStartTop[base]) / a.AnimStepCount;
      MoveRunnerMarker(base);
    }
    const TwipsRect now = t.Get("Ball").Rect;
    MoveBall(now.Left + (end.Left - a.MoveStartLeft) / a.AnimStepCount,
             now.Top + (end.Top - a.MoveStartTop) / a.AnimStepCount);
    if (a.AnimStep == a.AnimStepCount && effects) {
      ShowPitchSpeedRadar();
      return;
    }
    AnimationFrameStep();
  }
  ShowPitchSpeedRadar();
  if (!LooseBall(result) && result != ResultCode::Steal) AnimationFrameStep();
  if (LooseBall(result)) RollAway();
}

void ShowPitchSpeedRadar() {
  if (store::Setup().GameDisplayOptionPitchSpeedRadar != 1) return;
  ScreenTable& t = GameScreen();
  const AnimationState& a = Animation();
  constexpr const char* kRadar = "PitchSpeedRadarOnField";
  t.Raise(kRadar);
  const TwipsRect frame = t.Get(FielderMarker(2).Frame).Rect;
  const TwipsRect label = t.Get(kRadar).Rect;
  const double parkHeight = t.Get("ParkImage").Rect.Height;
  double top = frame.Top + frame.Height + 2 * a.DisplayValue;
  // Keeps the label 100 twips clear of the park's foot: with a park 11118 high and a label 300
  // high, its top stops at 10718.
  if (top + label.Height > parkHeight - 100) top = parkHeight - label.Height - 100;
  t.Move(kRadar, frame.Left + frame.Width / 2 - label.Width / 2, top);
  // Written into fixed buffers: a pitch allocates nothing.
  const int speed = game::Game().Step.PitchSpeed;
  char caption[16];
  char tip[40];
  // An int takes at most 11 characters, so both texts fit their buffers and the returned lengths
  // are the lengths written.
  const int captionLength = std::snprintf(caption, sizeof caption, " %d ", speed);
  // For a negative speed the minus sign takes the place of the blank after the colon.
  const int tipLength = std::snprintf(tip, sizeof tip, speed < 0 ? "  Pitch Speed:%d  " : "  Pitch Speed: %d  ", speed);
  t.SetCaption(kRadar, std::string_view(caption, static_cast<std::size_t>(captionLength)));
  t.SetToolTip(kRadar, std::string_view(tip, static_cast<std::size_t>(tipLength)));
  t.SetVisible(kRadar, true);
}

}  // namespace zephra::gamescreen
