#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/double/double_descriptions.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/odd/odd_extra_base_steps.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kFirstBaseman = 3;
constexpr int kSecondBaseman = 4;
constexpr int kThirdBaseman = 5;

DoubleKind DrawOddDoubleKind() {
  const int speed = BatterSpeed();
  DoubleKind kind = DoubleKind::LineDrive;
  if (OneIn(5)) kind = DoubleKind::Fly;
  int a = store::RandomInt(4);
  int b = store::RandomInt(2);
  if (speed >= a + 6 && b == 1) kind = DoubleKind::LineDrive;
  a = store::RandomInt(30);
  b = store::RandomInt(3);
  if (RealSeasonHomeRuns() > a + 30 && b == 1) kind = DoubleKind::LineDrive;
  a = store::RandomInt(2);
  b = store::RandomInt(5);
  if (speed >= a + 8 && b == 1) kind = DoubleKind::Ground;
  if (kind == DoubleKind::Ground && Game().Play.Calls.Infield == InfieldAlignment::Guard) kind = DoubleKind::Fly;
  return kind;
}

bool LineDriveAccepted() {
  if (OneIn(100)) PlaceBall(30, 3);
  switch (Game().Play.HitLocation) {
    case 30:
    case 50:
      return true;
    case 7:
    case 8:
    case 9:
      return OneIn(30);
    case 70:
    case 90:
      return OneIn(4);
    case 78:
    case 89:
      return OneIn(2);
    default:
      return false;
  }
}

void PlaceOddDouble() {
  CurrentPlay& play = Game().Play;
  switch (play.Double) {
    case DoubleKind::Fly:
      play.Result = ResultCode::FlyOut;
      ChooseBattedBallPlacement();
      play.Result = ResultCode::Double;
      play.HitDepthDetail = BallDepth::LongPlus;
      play.ExtraBase.StandUpDouble = true;
      DescribeFlyBallDouble();
      break;
    case DoubleKind::Ground:
      play.HitDepth = BallDepth::Long;
      if (OneIn(2)) {
        PlaceBall(50, 5);
      } else {
        PlaceBall(30, 3);
      }
      narration::DescribeGrounderStart();
      play.ExtraBase.StandUpDouble = false;
      DescribeGroundDouble();
      break;
    default:
      play.HitLocation = 0;
      PlaceUntil(ResultCode::LineOut, LineDriveAccepted, 78, 8);
      play.ExtraBase.StandUpDouble = true;
      play.Result = ResultCode::Double;
      DescribeLineDriveDouble();
      break;
  }
}

void GoingForThird() {
  BatterRunnerLine(219);
  AddPlayLine({"he's going for 3rd"});
  AddPlayLine({"he changed his mind"});
}

// The batter beats the throw to third: the double becomes a triple.
void SafeAtThird() {
  GameState& g = Game();
  g.Scoring.PlayDescription += ", to 3rd on throw";
  BatterRunnerLine(300);
  AddPlayLine({FielderName(kThirdBaseman), " makes the tag"});
  CallSafe();
  AddPlayLine({"that was close"});
  g.Counts.CurrentRunnerBase = 2;
  ClearBase();
  PutBatterOn(3);
  TradeBattingLineHit(true);
  AppendNotationAsIs("T ");
}

// The fielder who threw to second has the assist, the second baseman the tag.
void SafeOrOutAtSecond() {
  if (OneIn(2)) {
    SafeEnding();
    return;
  }
  BatterOutAt(2, ", out off 2nd", 0, Game().Play.FielderPosition, kSecondBaseman);
}

void TurnOnTheBases() {
  CurrentPlay& play = Game().Play;
  const int r = store::RandomInt(10);
  if (r == 1) {
    GoingForThird();
    AddPlayLine({"he's hustling back to 2nd"});
    AddPlayLine({play.FielderNameText.View(), " fires to 2nd!"});
    AddPlayLine({BatterName(), " is heading back to 2nd"});
    SafeOrOutAtSecond();
  } else if (r == 2 || r == 3) {
    GoingForThird();
    AddPlayLine({"they have him in a rundown!"});
    play.FielderPosition = kThirdBaseman;
    play.FielderNameText = FielderName(kThirdBaseman);
    AddPlayLine({"he's hustling back to 2nd"});
    AddPlayLine({play.FielderNameText.View(), " fires to 2nd"});
    if (r == 2) {
      SafeOrOutAtSecond();
      return;
    }
    AddPlayLine({"now ", BatterName(), " is going to 3rd"});
    if (OneIn(3)) {
      AddPlayLine({"back to 2nd"});
      AddPlayLine({"back to 3rd"});
    }
    play.FielderPosition = kFirstBaseman;
    AddPlayLine({FielderName(kFirstBaseman), " throws to 3rd"});
    play.FielderPosition = kThirdBaseman;
    if (OneIn(2)) {
      SafeAtThird();
    } else {
      // The first baseman threw to third; the third baseman tagged him.
      BatterOutAt(2, ", out off 2nd", kThirdBaseman, kFirstBaseman, kThirdBaseman);
    }
  } else {
    BatterRunnerLine(219);
    AddPlayLine({play.FielderNameText.View(), " fires to 2nd!"});
    SafeOrOutAtSecond();
  }
}

}  // namespace

void PlayOddDouble() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  StartExtraBaseHit("D ", HitKind::Double);
  play.Double = DrawOddDoubleKind();
  PlaceOddDouble();
  PutBatterOn(2);
  DescribeDoubleLocation();
  play.FielderNameText = FielderName(play.FielderPosition);
  TurnOnTheBases();
}

}  // namespace zephra::engine
