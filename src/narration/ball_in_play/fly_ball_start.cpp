/*
 * Runs the opening of a fly ball from start to end and supplies the small depth, location and
 * batter helpers its steps use. DescribeFlyBallStart first settles the fielder, his name and the
 * crowd, then calls the steps in a fixed order: opening, remarks, wind, the decisions about the
 * chase, and the telling of them. The steps pass results through the play and its marks rather
 * than through arguments, so a decision has to run before the step that tells it.
 */
#include <string_view>

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_cues.h"
#include "game/state.h"
#include "narration/ball_in_play/fly_ball_steps.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/phrase_builders.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

using game::BallDepth;

// The crowd of a line: an ovation when the home side bats, a groan when the
// visitors do.
int BattingCrowd() { return game::Game().Counts.BattingSide == 2 ? game::sound::kOvation : game::sound::kGroan; }

}  // namespace

FlyLength FlyLengthOf(BallDepth depth) {
  if (depth == BallDepth::Short) return FlyLength::Short;
  return game::IsLong(depth) ? FlyLength::Long : FlyLength::Medium;
}

bool VeryLongFly(BallDepth depth) { return depth == BallDepth::LongPlus || depth == BallDepth::LongPlusPlus; }

double FlyCrowdVolume(BallDepth depth) {
  switch (depth) {
    case BallDepth::Short: return 0.1;
    case BallDepth::Long: return 0.5;
    case BallDepth::LongPlus:
    case BallDepth::LongPlusPlus: return 0.7;
    // Medium flies and flies without a depth both land here.
    default: return 0.3;
  }
}

std::string_view FlyLocationText() {
  const int location = BallPlay().HitLocation;
  const auto& names = game::Game().Records.LocationNames;
  // The range check comes before the lookup, so a code outside 1 to 90 never indexes the table.
  return location >= 1 && location <= 90 ? names[location] : std::string_view();
}

std::string_view FlyBatterSubject() {
  const game::CurrentPlay& play = BallPlay();
  return play.BatterPronounNext ? std::string_view("he") : play.BatterNameText.View();
}

void DescribeFlyBallStart() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // A fly with no fielder goes to an outfielder, position 7, 8 or 9, before his name is looked up.
  if (play.FielderPosition == 0) play.FielderPosition = 6 + Draw(3);
  const double volume = FlyCrowdVolume(play.HitDepthDetail);
  // The opening is not told yet, so the crowd is set on the line after the current count.
  game::SetLineCrowd(play.PlayLineCount + 1, BattingCrowd(), volume);
  play.FielderNameText = game::FielderName(play.FielderPosition);

  const std::string_view opening = FlyOpeningText();
  RedrawOutfieldLocationText();
  TellFlyOpening(opening);
  TellHookOrSlice();
  const bool playable = TellPlayableFly();
  TellLastOutCall();
  TellWindTricks();
  TellFoulTerritory();
  TellWayBack();
  TellWindHoldingUp();
  TellWindCarrying();
  DecideComingIn();
  DecideGapChase();
  DecideDiveOrLeap();
  TellDrift(playable);

  // A deep drive by the home side brings the home crowd up.
  const int next = play.PlayLineCount + 1;
  // The capacity test must come before the lookup, since next may lie past the last line. An
  // ovation already set there is kept.
  if (VeryLongFly(play.HitDepthDetail) && g.Counts.BattingSide == 2 && next <= game::kPlayLineCapacity &&
      play.PlayCrowdSounds[next] != game::sound::kOvation) {
    game::SetCrowdSound(next, game::sound::kHomeCheer);
  }

  TellGoingBack();
  TellTrackAndWall();
  TellRailing();
  TellChaseOrUnderIt();
  TellReachDiveOrLeap();
  TellWallCrash();

  // With no line where the ball was put in play there is nothing to mark.
  if (play.BallInPlayLine >= 1) game::SetLineCrowd(play.BallInPlayLine, BattingCrowd(), volume);
}

}  // namespace zephra::narration
