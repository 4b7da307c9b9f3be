#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/hits/double/double_descriptions.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

bool LeftHanded() { return Game().Outcome.BatterHand == 1; }

void HomeCheer() {
  if (Game().Counts.BattingSide == 2) SetLineCrowd(CurrentPlayLine(), sound::kHomeCheer, 1);
}

void InfieldCollision() {
  CurrentPlay& play = Game().Play;
  const bool right = OneIn(2);
  play.HitLocation = right ? 43 : 56;
  play.HitDepth = BallDepth::Short;
  play.ExtraBase.StandUpDouble = false;
  narration::DescribeGrounderStart();
  if (right) {
    AddPlayLine({FielderName(4), " and ", FielderName(3), " collided!"});
  } else {
    AddPlayLine({FielderName(5), " and ", FielderName(6), " collided!"});
  }
  SetEffectSound(CurrentPlayLine(), sound::kCollision);
  if (right) {
    AddPlayLine({"the ball trickled into right field"});
    play.FielderPosition = OneIn(2) ? 8 : 9;
  } else {
    AddPlayLine({"the ball trickled into left field"});
    play.FielderPosition = OneIn(2) ? 8 : 7;
  }
}

void GroundDouble() {
  CurrentPlay& play = Game().Play;
  play.HitDepth = BallDepth::Long;
  if (OneIn(2)) {
    PlaceBall(50, 5);
  } else {
    PlaceBall(30, 3);
  }
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(10);
  if (a == 1 && (play.Calls.Outfield != OutfieldAlignment::NoDoubles || b == 1)) {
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.Result = ResultCode::FlyOut;
  ChooseBattedBallPlacement();
  const bool left = LeftHanded();
  const int corner = left ? 9 : 7;
  if (OneIn(2)) {
    play.FielderPosition = corner;
    if (OneIn(2)) {
      play.HitLocation = left ? 89 : 78;
      if (OneIn(2)) play.FielderPosition = 8;
    } else {
      play.HitLocation = left ? 90 : 70;
    }
  }
  KeepShortOfFences(30, true);
  ShortenHangTime();
  play.Result = ResultCode::Double;
  play.HitDepthDetail = BallDepth::LongPlus;
  play.ExtraBase.StandUpDouble = true;
  DescribeFlyBallDouble();
}

bool LineDriveAccepted() {
  CurrentPlay& play = Game().Play;
  if (OneIn(1000)) PlaceBall(30, 3);
  const PitchCalls& calls = play.Calls;
  const bool noDoubles = calls.Outfield == OutfieldAlignment::NoDoubles;
  switch (play.HitLocation) {
    case 7:
    case 8:
    case 9:
      return OneIn(200);
    case 30:
    case 50:
      return (calls.Infield != InfieldAlignment::Guard && !noDoubles) || OneIn(10);
    case 70:
    case 90:
      return OneIn(2) && (!noDoubles || OneIn(20));
    case 78:
    case 89:
      return OneIn(2);
    default:
      return false;
  }
}

void LineDriveDouble() {
  CurrentPlay& play = Game().Play;
  play.HitLocation = 0;
  PlaceUntil(ResultCode::LineOut, LineDriveAccepted, 78, 7);
  if (OneIn(6)) play.ExtraBase.StandUpDouble = true;
  ShortenHangTime();
  play.Result = ResultCode::Double;
  DescribeLineDriveDouble();
}

bool HustleAccepted() {
  CurrentPlay& play = Game().Play;
  switch (play.HitLocation) {
    case 70:
    case 90:
      return OneIn(2);
    case 78:
    case 89:
      play.FielderPosition = 8;
      if (OneIn(3)) play.FielderPosition = play.HitLocation == 78 ? 7 : 9;
      return true;
    default:
      return false;
  }
}

void HustleDouble() {
  CurrentPlay& play = Game().Play;
  play.HitLocation = 0;
  PlaceUntil(ResultCode::LineOut, HustleAccepted, 78, 8);
  ShortenHangTime();
  play.ExtraBase.StandUpDouble = false;
  play.Result = ResultCode::Double;
  DescribeHustleDouble();
}

}  // namespace

void PlaceDouble() {
  switch (Game().Play.Double) {
    case DoubleKind::InfieldCollision:
      InfieldCollision();
      break;
    case DoubleKind::GroundRuleFly:
      DescribeBouncedGroundRuleDouble();
      MarkRunnersPaths();
      break;
    case DoubleKind::GroundRuleInterference:
      DescribeRetrievedGroundRuleDouble();
      MarkRunnersPaths();
      break;
    case DoubleKind::Ground:
      GroundDouble();
      break;
    case DoubleKind::Fly:
      FlyDouble();
      break;
    case DoubleKind::LineDrive:
      LineDriveDouble();
      break;
    default:
      HustleDouble();
      break;
  }
}

}  // namespace zephra::engine
