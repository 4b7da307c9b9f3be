#include "engine/frame/play_people.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/triple/triple_descriptions.h"
#include "engine/hits/triple/triple_steps.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Line-drive triples go down the lines and into the gaps; straightaway
// and shallow ones are rare, rarer still against an outfield playing no
// doubles or an infield guarding the lines.
bool LineDriveAccepted() {
  const PitchCalls& calls = Game().Play.Calls;
  const bool noDoubles = calls.Outfield == OutfieldAlignment::NoDoubles;
  const bool open = calls.Infield != InfieldAlignment::Guard && !noDoubles;
  switch (Game().Play.HitLocation) {
    case 7:
      return OneIn(200);
    case 8:
    case 9:
    case 78:
      return OneIn(100);
    case 30:
      return open || OneIn(10);
    case 50: {
      const int a = store::RandomInt(500);
      const int b = store::RandomInt(200);
      return a == 1 || (b == 1 && open);
    }
    case 70: {
      const int a = store::RandomInt(200);
      const int b = store::RandomInt(300);
      return (a == 1 && !noDoubles) || b == 1;
    }
    case 89:
      return OneIn(3);
    case 90:
      return !noDoubles || OneIn(10);
    default:
      return false;
  }
}

void LineDriveTriple() {
  PlaceUntil(ResultCode::LineOut, LineDriveAccepted, 90, 9);
  Game().Play.Result = ResultCode::Triple;
  DescribeLineDriveTriple();
}

void FlyTriple() {
  CurrentPlay& play = Game().Play;
  play.Result = ResultCode::FlyOut;
  ChooseBattedBallPlacement();
  play.Result = ResultCode::Triple;
  play.HitDepthDetail = BallDepth::LongPlus;
  KeepShortOfFences(30, true);
  DescribeFlyBallTriple();
}

// Down the first-base line, now and then the third-base line.
void GroundTriple() {
  CurrentPlay& play = Game().Play;
  int location = 30;
  if (OneIn(500)) location = Game().Outcome.BatterHand == 1 ? 30 : 50;
  if (OneIn(10)) location = 30;
  if (OneIn(500)) location = 50;
  PlaceBall(location, location == 50 ? 5 : 3);
  play.Result = ResultCode::Triple;
  DescribeGroundTriple();
}

}  // namespace

void PlaceTriple() {
  switch (Game().Play.Double) {
    case DoubleKind::Fly:
      FlyTriple();
      break;
    case DoubleKind::Ground:
      GroundTriple();
      break;
    default:
      LineDriveTriple();
      break;
  }
}

}  // namespace zephra::engine
