/*
 * Finds a landing place for the kind of triple held in Play.Double, then calls the description
 * that matches it. Liners and flies borrow the placement of an out, so the result becomes Triple
 * only after the ball is placed and before it is described. Grounders skip that and pick one of
 * two locations directly.
 */
#include "engine/hits/hit_context.h"
#include "engine/hits/triple/triple_descriptions.h"
#include "engine/hits/triple/triple_steps.h"
#include "engine/outcome/batted_ball_placement.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Line-drive triples go down the lines and into the gaps; straightaway
// and shallow ones are rare, rarer still against an outfield playing no
// doubles or an infield guarding the lines.
bool LineDriveAccepted() {
  // Judges one candidate location for PlaceUntil, drawing afresh on each call. Locations not
  // listed are refused outright.
  const game::PitchCalls& calls = game::Game().Play.Calls;
  const bool noDoubles = calls.Outfield == game::OutfieldAlignment::NoDoubles;
  const bool open = calls.Infield != game::InfieldAlignment::Guard && !noDoubles;
  switch (game::Game().Play.HitLocation) {
    case 7:
      return game::OneIn(200);
    case 8:
    case 9:
    case 78:
      return game::OneIn(100);
    case 30:
      return open || game::OneIn(10);
    case 50: {
      // Both numbers are drawn before either is tested. When the field is not open, only the 1 in
      // 500 draw can accept this location.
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
      return game::OneIn(3);
    case 90:
      return !noDoubles || game::OneIn(10);
    default:
      return false;
  }
}

void LineDriveTriple() {
  PlaceUntil(game::ResultCode::LineOut, LineDriveAccepted, 90, 9);
  game::Game().Play.Result = game::ResultCode::Triple;
  DescribeLineDriveTriple();
}

void FlyTriple() {
  game::CurrentPlay& play = game::Game().Play;
  // FlyOut stands only while the placement is chosen; the description must already find Triple.
  play.Result = game::ResultCode::FlyOut;
  ChooseBattedBallPlacement();
  play.Result = game::ResultCode::Triple;
  play.HitDepthDetail = game::BallDepth::LongPlus;
  KeepShortOfFences(30, true);
  DescribeFlyBallTriple();
}

// Down the first-base line, now and then the third-base line.
void GroundTriple() {
  game::CurrentPlay& play = game::Game().Play;
  int location = 30;
  // Later draws override earlier ones. A 50 chosen here can be put back to 30 by the 1 in 10 draw,
  // and the last draw can still force 50.
  if (game::OneIn(500)) location = game::Game().Outcome.BatterHand == 1 ? 30 : 50;
  if (game::OneIn(10)) location = 30;
  if (game::OneIn(500)) location = 50;
  PlaceBall(location, location == 50 ? 5 : 3);
  play.Result = game::ResultCode::Triple;
  DescribeGroundTriple();
}

}  // namespace

void PlaceTriple() {
  switch (game::Game().Play.Double) {
    case game::DoubleKind::Fly:
      FlyTriple();
      break;
    case game::DoubleKind::Ground:
      GroundTriple();
      break;
    // Any kind other than Fly or Ground is placed as a line drive.
    default:
      LineDriveTriple();
      break;
  }
}

}  // namespace zephra::engine
