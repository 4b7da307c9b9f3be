/*
 * Plays a double that ends in an extra scene on the bases. PlayOddDouble books the hit, draws its
 * kind, places the ball to suit and puts the batter on second. TurnOnTheBases then lets him stay,
 * puts him out or turns the double into a triple. Play.FielderPosition follows the fielder with
 * the ball, and SafeOrOutAtSecond takes the assist from it.
 */
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/double/double_descriptions.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/odd/odd_extra_base_steps.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kFirstBaseman = 3;
constexpr int kSecondBaseman = 4;
constexpr int kThirdBaseman = 5;

// Later draws override earlier ones, so their order sets the odds. Speed 8 passes a + 6 for a of 1
// or 2, and b halves that, giving one in four. A grounder needs speed 9 or more: one in ten at 9,
// one in five from 10.
game::DoubleKind DrawOddDoubleKind() {
  const int speed = game::BatterSpeed();
  game::DoubleKind kind = game::DoubleKind::LineDrive;
  if (game::OneIn(5)) kind = game::DoubleKind::Fly;
  int a = store::RandomInt(4);
  int b = store::RandomInt(2);
  if (speed >= a + 6 && b == 1) kind = game::DoubleKind::LineDrive;
  a = store::RandomInt(30);
  b = store::RandomInt(3);
  if (RealSeasonHomeRuns() > a + 30 && b == 1) kind = game::DoubleKind::LineDrive;
  a = store::RandomInt(2);
  b = store::RandomInt(5);
  if (speed >= a + 8 && b == 1) kind = game::DoubleKind::Ground;
  if (kind == game::DoubleKind::Ground && game::Game().Play.Calls.Infield == game::InfieldAlignment::Guard) kind = game::DoubleKind::Fly;
  return kind;
}

// A test for PlaceUntil that may itself move the ball: one call in a hundred forces spot 30, which
// is accepted. Line and gap spots pass far more often than 7, 8 and 9, and unlisted ones are
// refused.
bool LineDriveAccepted() {
  if (game::OneIn(100)) PlaceBall(30, 3);
  switch (game::Game().Play.HitLocation) {
    case 30:
    case 50:
      return true;
    case 7:
    case 8:
    case 9:
      return game::OneIn(30);
    case 70:
    case 90:
      return game::OneIn(4);
    case 78:
    case 89:
      return game::OneIn(2);
    default:
      return false;
  }
}

void PlaceOddDouble() {
  game::CurrentPlay& play = game::Game().Play;
  switch (play.Double) {
    case game::DoubleKind::Fly:
      // The spot is drawn as for a fly out, so Result has to be put back to Double afterwards.
      play.Result = game::ResultCode::FlyOut;
      ChooseBattedBallPlacement();
      play.Result = game::ResultCode::Double;
      play.HitDepthDetail = game::BallDepth::LongPlus;
      play.ExtraBase.StandUpDouble = true;
      DescribeFlyBallDouble();
      break;
    case game::DoubleKind::Ground:
      play.HitDepth = game::BallDepth::Long;
      if (game::OneIn(2)) {
        PlaceBall(50, 5);
      } else {
        PlaceBall(30, 3);
      }
      narration::DescribeGrounderStart();
      play.ExtraBase.StandUpDouble = false;
      DescribeGroundDouble();
      break;
    default:
      // Clears a spot left from before; 0 falls to the refusing default, so it cannot pass for a
      // placement.
      play.HitLocation = 0;
      PlaceUntil(game::ResultCode::LineOut, LineDriveAccepted, 78, 8);
      play.ExtraBase.StandUpDouble = true;
      play.Result = game::ResultCode::Double;
      DescribeLineDriveDouble();
      break;
  }
}

void GoingForThird() {
  BatterRunnerLine(219);
  game::AddPlayLine({"he's going for 3rd"});
  game::AddPlayLine({"he changed his mind"});
}

// The batter beats the throw to third: the double becomes a triple.
void SafeAtThird() {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription += ", to 3rd on throw";
  BatterRunnerLine(300);
  game::AddPlayLine({game::FielderName(kThirdBaseman), " makes the tag"});
  CallSafe();
  game::AddPlayLine({"that was close"});
  // He already stands on 2nd, so that base is cleared before he is put on 3rd; otherwise he would
  // hold both.
  g.Counts.CurrentRunnerBase = 2;
  ClearBase();
  PutBatterOn(3);
  TradeBattingLineHit(true);
  AppendNotationAsIs("T ");
}

// The fielder who threw to second has the assist, the second baseman the tag.
void SafeOrOutAtSecond() {
  if (game::OneIn(2)) {
    SafeEnding();
    return;
  }
  // FielderPosition must already name the thrower here. Tagger 0 leaves out the tag line.
  BatterOutAt(2, ", out off 2nd", 0, game::Game().Play.FielderPosition, kSecondBaseman);
}

void TurnOnTheBases() {
  game::CurrentPlay& play = game::Game().Play;
  // Draw 1 is a retreat to 2nd, 2 and 3 are rundowns, and the other seven a plain throw to 2nd.
  // Half of the 3s end as a triple, one play in twenty.
  const int r = store::RandomInt(10);
  if (r == 1) {
    GoingForThird();
    game::AddPlayLine({"he's hustling back to 2nd"});
    game::AddPlayLine({play.FielderNameText.View(), " fires to 2nd!"});
    game::AddPlayLine({game::BatterName(), " is heading back to 2nd"});
    SafeOrOutAtSecond();
  } else if (r == 2 || r == 3) {
    GoingForThird();
    game::AddPlayLine({"they have him in a rundown!"});
    // The third baseman now has the ball, so an out at 2nd credits him and not the fielder who
    // picked up the hit.
    play.FielderPosition = kThirdBaseman;
    play.FielderNameText = game::FielderName(kThirdBaseman);
    game::AddPlayLine({"he's hustling back to 2nd"});
    game::AddPlayLine({play.FielderNameText.View(), " fires to 2nd"});
    if (r == 2) {
      SafeOrOutAtSecond();
      return;
    }
    game::AddPlayLine({"now ", game::BatterName(), " is going to 3rd"});
    if (game::OneIn(3)) {
      game::AddPlayLine({"back to 2nd"});
      game::AddPlayLine({"back to 3rd"});
    }
    play.FielderPosition = kFirstBaseman;
    game::AddPlayLine({game::FielderName(kFirstBaseman), " throws to 3rd"});
    play.FielderPosition = kThirdBaseman;
    // Until SafeAtThird moves him the batter is still stored on 2nd, which is why an out near 3rd
    // is recorded on base 2.
    if (game::OneIn(2)) {
      SafeAtThird();
    } else {
      // The first baseman threw to third; the third baseman tagged him.
      BatterOutAt(2, ", out off 2nd", kThirdBaseman, kFirstBaseman, kThirdBaseman);
    }
  } else {
    BatterRunnerLine(219);
    game::AddPlayLine({play.FielderNameText.View(), " fires to 2nd!"});
    SafeOrOutAtSecond();
  }
}

}  // namespace

void PlayOddDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartExtraBaseHit("D ", HitKind::Double);
  play.Double = DrawOddDoubleKind();
  PlaceOddDouble();
  PutBatterOn(2);
  DescribeDoubleLocation();
  // Has to wait for the placement, which sets the fielder; the throw lines then use this name.
  play.FielderNameText = game::FielderName(play.FielderPosition);
  TurnOnTheBases();
}

}  // namespace zephra::engine
