#include <algorithm>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/single_descriptions.h"
#include "engine/hits/single_steps.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/numbers.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

struct Kind {
  int Last;  // the highest draw of 1000 that gives the kind
  BattedBall Ball;
};

constexpr Kind kKinds[] = {
    {3, BattedBall::Pop}, {4, BattedBall::HighHop}, {310, BattedBall::Grounder}, {550, BattedBall::Bloop},
    {1000, BattedBall::Liner}};

bool InfieldArea(int location) { return location >= 3 && location <= 6; }

void HomeCheer() {
  const GameCounts& c = Game().Counts;
  if (c.BattingSide != 2) return;
  SetLineCrowd(CurrentPlayLine(), sound::kHomeCheer, c.BaseSituation == BaseState::Empty ? 0.7 : 1);
}

bool SureHands(int odds) {
  return FieldingValue(Game().Play.FielderPosition) < store::RandomInt(10) || OneIn(odds);
}

void PlaceLiner() {
  CurrentPlay& play = Game().Play;
  PlaceUntil(
      ResultCode::LineOut,
      [&play] {
        if (!SureHands(2)) return false;
        constexpr int kThrough[] = {7, 8, 9, 43, 56, 64, 78, 89};
        if (!OneOf(play.HitLocation, kThrough) && !(InfieldArea(play.HitLocation) && OneIn(15))) return false;
        return !(play.FielderPosition == 8 && OneIn(10));
      },
      8, 8);
  ShortenHangTime();
  play.PlayFielderPosition = play.FielderPosition;
  play.Result = ResultCode::Single;
  DescribeLineDriveSingle();
  HomeCheer();
}

void PlaceBloop() {
  CurrentPlay& play = Game().Play;
  PlaceUntil(
      ResultCode::LineOut,
      [&play] {
        if (OneIn(100)) play.HitLocation = 64;
        if (!SureHands(4)) return false;
        constexpr int kOutfield[] = {7, 8, 9, 78, 89};
        constexpr int kMiddle[] = {43, 56, 64};
        const int location = play.HitLocation;
        return OneOf(location, kOutfield) || (OneOf(location, kMiddle) && OneIn(5)) ||
               (InfieldArea(location) && OneIn(50));
      },
      8, 8);
  ShortenHangTime();
  play.PlayFielderPosition = play.FielderPosition;
  play.Result = ResultCode::Single;
  DescribeBloopSingle();
}

// A dead-pull hitter's ball up the middle goes to his pull side.
bool DeadPullHitter() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr && batter->BatterType == 2;
}

void CatcherUpTheMiddle() {
  if (Game().Play.FielderPosition == 2) PlaceBall(64, 6);
}

void PlaceGrounder(BattedBall kind) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  PlaceUntil(
      ResultCode::GroundBall,
      [&play] {
        CatcherUpTheMiddle();
        if (play.HitLocation == 64 && OneIn(2)) {
          constexpr int kMoved[4][2] = {{5, 56}, {6, 56}, {4, 43}, {3, 43}};
          const int* moved = kMoved[store::RandomInt(4) - 1];
          PlaceBall(moved[1], moved[0]);
          return true;
        }
        if (!SureHands(3)) return false;
        constexpr int kGaps[] = {43, 56, 64};
        return OneOf(play.HitLocation, kGaps);
      },
      64, 6);
  CatcherUpTheMiddle();
  ShortenHangTime();
  play.Result = ResultCode::Single;
  if (play.HitDepth == BallDepth::Short) play.HitDepth = BallDepth::Long;
  if (play.HitLocation == 64 && DeadPullHitter()) {
    if (g.Outcome.BatterHand == 1) {
      PlaceBall(43, 4);
    } else {
      PlaceBall(56, 6);
    }
  }
  if (kind == BattedBall::GrounderThrowRare) {
    play.HitDepth = BallDepth::Long;
    const BaseState bases = g.Counts.BaseSituation;
    play.FielderPosition = bases == BaseState::Empty ? 9 : bases == BaseState::First ? 8 : 7;
    play.HitLocation = play.FielderPosition;
  }
  play.PlayFielderPosition = play.FielderPosition;
  DescribeGrounderSingle();
  HomeCheer();
}

void PlacePop() {
  CurrentPlay& play = Game().Play;
  play.FielderPosition = store::RandomInt(4) + 2;
  switch (play.FielderPosition) {
    case 3:
      play.HitLocation = 43;
      break;
    case 4:
      play.HitLocation = OneIn(2) ? 43 : 64;
      break;
    case 5:
      play.HitLocation = 56;
      break;
    default:
      play.HitLocation = OneIn(2) ? 64 : 56;
      break;
  }
  if (store::RandomInt(3) <= 2) {
    play.FielderPosition = store::RandomInt(3) + 6;
    play.HitLocation = play.FielderPosition == 7 ? 78 : play.FielderPosition == 9 ? 89 : (OneIn(2) ? 89 : 78);
  }
  DescribePopSingle();
  play.PlayFielderPosition = play.FielderPosition;
  Game().Step.ErrorCodeText = std::string_view("H");
}

void PlaceOffWall() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.Single.ThrowInDescribed = true;
  play.HitDepthDetail = BallDepth::LongPlus;
  if (g.Outcome.BatterHand == 1) {
    PlaceBall(90, 9);
  } else {
    PlaceBall(70, 7);
  }
  if (OneIn(3)) play.HitLocation = play.FielderPosition;
  if (OneIn(3)) play.CatchPhraseFlag = 1;
  play.PlayFielderPosition = play.FielderPosition;
  narration::DescribeFlyBallStart();
  AddPlayLine({Phrase(135)});
  AddPlayLine({"that will be extra bases"});
  SetMarkerCode(CurrentPlayLine(), marker::kOffTheWall);
  play.Single.ExtraBasesLine = play.PlayLineCount;
}

void PlaceHighHop() {
  CurrentPlay& play = Game().Play;
  play.FielderPosition = OneIn(2) ? 6 : 5;
  play.PlayFielderPosition = play.HitLocation = play.FielderPosition;
  if (OneIn(2)) play.HitLocation = 56;
  play.HitDepth = BallDepth::Short;
  DescribeHighHopSingle();
  const int next = play.PlayLineCount + 1;
  SetMarkerCode(next, marker::kStandard);
  SetBallEnd(next, 1);
}

}  // namespace

BattedBall DrawSingleKind() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int r = store::RandomInt(1000);
  BattedBall kind = BattedBall::Liner;
  for (const Kind& k : kKinds) {
    if (r <= k.Last) {
      kind = k.Ball;
      break;
    }
  }
  if (kind == BattedBall::HighHop && store::RandomInt(10) <= 9 && BatterSpeed() <= store::RandomInt(4) + 2) {
    kind = BattedBall::Liner;
  }
  if (g.Play.Calls.Outfield == OutfieldAlignment::NoDoubles && OneIn(4)) {
    kind = OneIn(2) ? BattedBall::Liner : BattedBall::Bloop;
  }
  const bool fewOnBase = c.BaseSituation == BaseState::First || c.BaseSituation == BaseState::FirstSecond;
  if ((c.BaseSituation == BaseState::Empty || (c.Outs < 2 && fewOnBase)) && OneIn(1500)) {
    kind = BattedBall::GrounderThrowRare;
    Game().Play.HitDepth = BallDepth::Long;
  }
  if (OneIn(500) && BatterSpeed() <= store::RandomInt(10)) kind = BattedBall::OffWall;
  if (kind == BattedBall::OffWall && c.Inning > 8) kind = BattedBall::Liner;
  return kind;
}

void PlaceSingle(BattedBall kind) {
  switch (kind) {
    case BattedBall::Liner:
      PlaceLiner();
      break;
    case BattedBall::Bloop:
      PlaceBloop();
      break;
    case BattedBall::Grounder:
    case BattedBall::GrounderThrowRare:
      PlaceGrounder(kind);
      break;
    case BattedBall::Pop:
      PlacePop();
      break;
    case BattedBall::OffWall:
      PlaceOffWall();
      break;
    case BattedBall::HighHop:
      PlaceHighHop();
      break;
    default:
      break;
  }
}

}  // namespace zephra::engine
