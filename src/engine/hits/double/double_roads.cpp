/*
 * Takes the double down one of several roads according to the kind stored in the current play,
 * setting location, fielder and hang time and writing the first lines. The fly, line-drive and
 * hustle roads set the play's result to an out while the ball is being placed and restore Double
 * before they describe it. The ground-rule kinds are not placed here, so their location must be
 * set beforehand. Each road settles the fielder before it calls ShortenHangTime, which reads him.
 */
#include "engine/hits/double/double_descriptions.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/batted_ball_placement.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool LeftHanded() { return game::Game().Outcome.BatterHand == 1; }

// Puts the cheer on the line that is current at the time, so it has to follow the line it belongs
// to.
void HomeCheer() {
  if (game::Game().Counts.BattingSide == 2) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, 1);
}

void InfieldCollision() {
  game::CurrentPlay& play = game::Game().Play;
  const bool right = game::OneIn(2);
  // The location picks the pair that collides: 43 goes with positions 4 and 3, 56 with 5 and 6. An
  // outfielder from that side or the centre fielder then gets the ball.
  play.HitLocation = right ? 43 : 56;
  play.HitDepth = game::BallDepth::Short;
  play.ExtraBase.StandUpDouble = false;
  narration::DescribeGrounderStart();
  if (right) {
    game::AddPlayLine({game::FielderName(4), " and ", game::FielderName(3), " collided!"});
  } else {
    game::AddPlayLine({game::FielderName(5), " and ", game::FielderName(6), " collided!"});
  }
  // The sound goes to the current line, so it is set before the next line is added.
  game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
  if (right) {
    game::AddPlayLine({"the ball trickled into right field"});
    play.FielderPosition = game::OneIn(2) ? 8 : 9;
  } else {
    game::AddPlayLine({"the ball trickled into left field"});
    play.FielderPosition = game::OneIn(2) ? 8 : 7;
  }
}

void GroundDouble() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitDepth = game::BallDepth::Long;
  if (game::OneIn(2)) {
    PlaceBall(50, 5);
  } else {
    PlaceBall(30, 3);
  }
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(10);
  // A second chance to pull the ball, replacing the coin flip above: to first base for a
  // left-handed batter, to third for the others. Against a no-doubles outfield it also needs b to
  // be 1.
  if (a == 1 && (play.Calls.Outfield != game::OutfieldAlignment::NoDoubles || b == 1)) {
    if (LeftHanded()) {
      PlaceBall(30, 3);
    } else {
      PlaceBall(50, 5);
    }
  }
  ShortenHangTime();
  narration::DescribeGrounderStart();
  play.ExtraBase.StandUpDouble = false;
  DescribeGroundDouble();
  HomeCheer();
}

// A pulled fly to the batter's side, then brought short of fences his
// reach does not clear.
void FlyDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Result = game::ResultCode::FlyOut;
  ChooseBattedBallPlacement();
  const bool left = LeftHanded();
  const int corner = left ? 9 : 7;
  // Half of the flies are forced to the pull side, either to the gap, where the centre fielder may
  // take over, or down the line. The rest keep the drawn placement.
  if (game::OneIn(2)) {
    play.FielderPosition = corner;
    if (game::OneIn(2)) {
      play.HitLocation = left ? 89 : 78;
      if (game::OneIn(2)) play.FielderPosition = 8;
    } else {
      play.HitLocation = left ? 90 : 70;
    }
  }
  // Has to follow the pull, since it tests the final location. With a reach of 300 and a corner
  // wall at 340, 300 is under 340 - 30, so a coin flip may send the ball down the line.
  KeepShortOfFences(30, true);
  ShortenHangTime();
  play.Result = game::ResultCode::Double;
  play.HitDepthDetail = game::BallDepth::LongPlus;
  play.ExtraBase.StandUpDouble = true;
  DescribeFlyBallDouble();
}

// Judges one placement for PlaceUntil. A refusal means a new draw, so the odds here shape where
// line-drive doubles land: straight at an outfielder is rare, the gaps are common, and an unlisted
// location is refused.
bool LineDriveAccepted() {
  game::CurrentPlay& play = game::Game().Play;
  // Moves the ball before the switch, which then judges it as location 30.
  if (game::OneIn(1000)) PlaceBall(30, 3);
  const game::PitchCalls& calls = play.Calls;
  const bool noDoubles = calls.Outfield == game::OutfieldAlignment::NoDoubles;
  switch (play.HitLocation) {
    case 7:
    case 8:
    case 9:
      return game::OneIn(200);
    case 30:
    case 50:
      // Guarded lines or a no-doubles outfield leave this location just the OneIn(10) chance.
      return (calls.Infield != game::InfieldAlignment::Guard && !noDoubles) || game::OneIn(10);
    case 70:
    case 90:
      return game::OneIn(2) && (!noDoubles || game::OneIn(20));
    case 78:
    case 89:
      return game::OneIn(2);
    default:
      return false;
  }
}

void LineDriveDouble() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = 0;
  // If no placement is accepted, the ball goes to left center with the left fielder.
  PlaceUntil(game::ResultCode::LineOut, LineDriveAccepted, 78, 7);
  if (game::OneIn(6)) play.ExtraBase.StandUpDouble = true;
  ShortenHangTime();
  play.Result = game::ResultCode::Double;
  DescribeLineDriveDouble();
}

// Takes both gaps at once and the foul lines half the time; everything else is redrawn. In a gap
// the centre fielder plays the ball unless the OneIn(3) draw hands it to the corner fielder on
// that side.
bool HustleAccepted() {
  game::CurrentPlay& play = game::Game().Play;
  switch (play.HitLocation) {
    case 70:
    case 90:
      return game::OneIn(2);
    case 78:
    case 89:
      play.FielderPosition = 8;
      if (game::OneIn(3)) play.FielderPosition = play.HitLocation == 78 ? 7 : 9;
      return true;
    default:
      return false;
  }
}

void HustleDouble() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = 0;
  PlaceUntil(game::ResultCode::LineOut, HustleAccepted, 78, 8);
  ShortenHangTime();
  play.ExtraBase.StandUpDouble = false;
  play.Result = game::ResultCode::Double;
  DescribeHustleDouble();
}

}  // namespace

void PlaceDouble() {
  switch (game::Game().Play.Double) {
    case game::DoubleKind::InfieldCollision:
      InfieldCollision();
      break;
    case game::DoubleKind::GroundRuleFly:
      DescribeBouncedGroundRuleDouble();
      // Marks the current line, so it follows the description.
      MarkRunnersPaths();
      break;
    case game::DoubleKind::GroundRuleInterference:
      DescribeRetrievedGroundRuleDouble();
      MarkRunnersPaths();
      break;
    case game::DoubleKind::Ground:
      GroundDouble();
      break;
    case game::DoubleKind::Fly:
      FlyDouble();
      break;
    case game::DoubleKind::LineDrive:
      LineDriveDouble();
      break;
    // Covers Hustle and any kind without a case of its own.
    default:
      HustleDouble();
      break;
  }
}

}  // namespace zephra::engine
