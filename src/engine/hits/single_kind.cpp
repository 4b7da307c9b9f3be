/*
 * Draws what kind of ball a single was and places it on the field. DrawSingleKind makes a weighted
 * draw and then adjusts it for the batter's speed, the outfield alignment, the bases, the outs and
 * the inning. PlaceSingle passes the kind to its placer, which writes location and fielder to the
 * shared current play and has the play told. Liners, bloops and grounders go through PlaceUntil
 * with a test that accepts or rejects a placement, while the other kinds are set directly.
 */
#include <algorithm>

#include "engine/hits/hit_context.h"
#include "engine/hits/single_descriptions.h"
#include "engine/hits/single_steps.h"
#include "engine/outcome/batted_ball_placement.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

struct Kind {
  int Last;  // the highest draw of 1000 that gives the kind
  game::BattedBall Ball;
};

// The limits are cumulative, so the entries must rise and end at 1000. Out of 1000 draws, 3 give a
// pop, 1 a high hop, 306 a grounder, 240 a bloop and 450 a liner; a draw of 311 is a bloop.
constexpr Kind kKinds[] = {
    {3, game::BattedBall::Pop}, {4, game::BattedBall::HighHop}, {310, game::BattedBall::Grounder}, {550, game::BattedBall::Bloop},
    {1000, game::BattedBall::Liner}};

bool InfieldArea(int location) { return location >= 3 && location <= 6; }

void HomeCheer() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.BattingSide != 2) return;
  game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kHomeCheer, c.BaseSituation == game::BaseState::Empty ? 0.7 : 1);
}

bool SureHands(int odds) {
  // True lets the placement stand, because the ball gets past the fielder: his value lost to the
  // draw, or the 1 in odds chance came up. With a value of 7 and odds of 2 that is 30 in 100 plus
  // half of the other 70, or 65.
  return game::FieldingValue(game::Game().Play.FielderPosition) < store::RandomInt(10) || game::OneIn(odds);
}

void PlaceLiner() {
  game::CurrentPlay& play = game::Game().Play;
  PlaceUntil(
      game::ResultCode::LineOut,
      [&play] {
        if (!SureHands(2)) return false;
        constexpr int kThrough[] = {7, 8, 9, 43, 56, 64, 78, 89};
        // A ball right at an infielder, locations 3 to 6, is accepted only once in 15.
        if (!game::OneOf(play.HitLocation, kThrough) && !(InfieldArea(play.HitLocation) && game::OneIn(15))) return false;
        // One otherwise good placement in ten is turned down when the centre fielder has it.
        return !(play.FielderPosition == 8 && game::OneIn(10));
      },
      8, 8);
  ShortenHangTime();
  // Kept before the description, which may hand FielderPosition to an outfielder.
  // GradeFielderOnSingle later grades the fielder stored here.
  play.PlayFielderPosition = play.FielderPosition;
  play.Result = game::ResultCode::Single;
  DescribeLineDriveSingle();
  HomeCheer();
}

void PlaceBloop() {
  game::CurrentPlay& play = game::Game().Play;
  PlaceUntil(
      game::ResultCode::LineOut,
      [&play] {
        // The moved ball still has to pass the tests below.
        if (game::OneIn(100)) play.HitLocation = 64;
        if (!SureHands(4)) return false;
        constexpr int kOutfield[] = {7, 8, 9, 78, 89};
        constexpr int kMiddle[] = {43, 56, 64};
        const int location = play.HitLocation;
        // Outfield locations always pass, those between infielders once in 5, and those at an
        // infielder once in 50.
        return game::OneOf(location, kOutfield) || (game::OneOf(location, kMiddle) && game::OneIn(5)) ||
               (InfieldArea(location) && game::OneIn(50));
      },
      8, 8);
  ShortenHangTime();
  play.PlayFielderPosition = play.FielderPosition;
  play.Result = game::ResultCode::Single;
  DescribeBloopSingle();
}

// A dead-pull hitter's ball up the middle goes to his pull side.
bool DeadPullHitter() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr && batter->BatterType == 2;
}

// Moves a ball placed at the catcher to 64 with fielder 6. It runs inside the test and again after
// PlaceUntil, so no grounder goes on with the catcher as its fielder.
void CatcherUpTheMiddle() {
  if (game::Game().Play.FielderPosition == 2) PlaceBall(64, 6);
}

void PlaceGrounder(game::BattedBall kind) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  PlaceUntil(
      game::ResultCode::GroundBall,
      [&play] {
        CatcherUpTheMiddle();
        if (play.HitLocation == 64 && game::OneIn(2)) {
          constexpr int kMoved[4][2] = {{5, 56}, {6, 56}, {4, 43}, {3, 43}};
          // The draw is 1 to 4, hence the minus 1. A draw of 2 gives fielder 6 at location 56,
          // accepted without testing his hands.
          const int* moved = kMoved[store::RandomInt(4) - 1];
          PlaceBall(moved[1], moved[0]);
          return true;
        }
        if (!SureHands(3)) return false;
        constexpr int kGaps[] = {43, 56, 64};
        return game::OneOf(play.HitLocation, kGaps);
      },
      64, 6);
  CatcherUpTheMiddle();
  ShortenHangTime();
  play.Result = game::ResultCode::Single;
  // A short grounder is made long, so none goes on as short.
  if (play.HitDepth == game::BallDepth::Short) play.HitDepth = game::BallDepth::Long;
  if (play.HitLocation == 64 && DeadPullHitter()) {
    // Hand 1 sends the ball to the 43 side, the other hand to the 56 side.
    if (g.Outcome.BatterHand == 1) {
      PlaceBall(43, 4);
    } else {
      PlaceBall(56, 6);
    }
  }
  if (kind == game::BattedBall::GrounderThrowRare) {
    play.HitDepth = game::BallDepth::Long;
    const game::BaseState bases = g.Counts.BaseSituation;
    // The rare kind overrides the placement above. DrawSingleKind gives it only with the bases
    // empty, first taken, or first and second taken, so the last case, 7, is for two runners.
    play.FielderPosition = bases == game::BaseState::Empty ? 9 : bases == game::BaseState::First ? 8 : 7;
    play.HitLocation = play.FielderPosition;
  }
  play.PlayFielderPosition = play.FielderPosition;
  DescribeGrounderSingle();
  HomeCheer();
}

void PlacePop() {
  game::CurrentPlay& play = game::Game().Play;
  // The draw gives an infielder from 3 to 6, and the location is then always one he shares with a
  // neighbour.
  play.FielderPosition = store::RandomInt(4) + 2;
  switch (play.FielderPosition) {
    case 3:
      play.HitLocation = 43;
      break;
    case 4:
      play.HitLocation = game::OneIn(2) ? 43 : 64;
      break;
    case 5:
      play.HitLocation = 56;
      break;
    default:
      play.HitLocation = game::OneIn(2) ? 64 : 56;
      break;
  }
  // Two pops in three go to the outfield instead: 7 with 78, 9 with 89, and 8 with either.
  if (store::RandomInt(3) <= 2) {
    play.FielderPosition = store::RandomInt(3) + 6;
    play.HitLocation = play.FielderPosition == 7 ? 78 : play.FielderPosition == 9 ? 89 : (game::OneIn(2) ? 89 : 78);
  }
  DescribePopSingle();
  play.PlayFielderPosition = play.FielderPosition;
  game::Game().Step.ErrorCodeText = std::string_view("H");
}

void PlaceOffWall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Single.ThrowInDescribed = true;
  play.HitDepthDetail = game::BallDepth::LongPlus;
  if (g.Outcome.BatterHand == 1) {
    PlaceBall(90, 9);
  } else {
    PlaceBall(70, 7);
  }
  // In one case of three the location becomes the fielder's own number, so 90 becomes 9 and 70
  // becomes 7.
  if (game::OneIn(3)) play.HitLocation = play.FielderPosition;
  if (game::OneIn(3)) play.CatchPhraseFlag = 1;
  play.PlayFielderPosition = play.FielderPosition;
  narration::DescribeFlyBallStart();
  game::AddPlayLine({narration::Phrase(135)});
  game::AddPlayLine({"that will be extra bases"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kOffTheWall);
  // Taken after the extra bases line is added, so that it is that line's number.
  play.Single.ExtraBasesLine = play.PlayLineCount;
}

void PlaceHighHop() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderPosition = game::OneIn(2) ? 6 : 5;
  play.PlayFielderPosition = play.HitLocation = play.FielderPosition;
  if (game::OneIn(2)) play.HitLocation = 56;
  play.HitDepth = game::BallDepth::Short;
  DescribeHighHopSingle();
  // The marks go on the line after the last one told, ready for whatever is added next.
  const int next = play.PlayLineCount + 1;
  game::SetMarkerCode(next, game::marker::kStandard);
  game::SetBallEnd(next, 1);
}

}  // namespace

game::BattedBall DrawSingleKind() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int r = store::RandomInt(1000);
  game::BattedBall kind = game::BattedBall::Liner;
  for (const Kind& k : kKinds) {
    if (r <= k.Last) {
      kind = k.Ball;
      break;
    }
  }
  // Nine high hops in ten need a fast enough batter. The limit is 3 to 6, so one rated 7 or more
  // always keeps the hop, while one rated 3 or less mostly hits a liner instead.
  if (kind == game::BattedBall::HighHop && store::RandomInt(10) <= 9 && game::BatterSpeed() <= store::RandomInt(4) + 2) {
    kind = game::BattedBall::Liner;
  }
  if (g.Play.Calls.Outfield == game::OutfieldAlignment::NoDoubles && game::OneIn(4)) {
    kind = game::OneIn(2) ? game::BattedBall::Liner : game::BattedBall::Bloop;
  }
  const bool fewOnBase = c.BaseSituation == game::BaseState::First || c.BaseSituation == game::BaseState::FirstSecond;
  // This overrides the kind drawn so far, and needs the bases empty or fewer than two outs with
  // first, or first and second, taken.
  if ((c.BaseSituation == game::BaseState::Empty || (c.Outs < 2 && fewOnBase)) && game::OneIn(1500)) {
    kind = game::BattedBall::GrounderThrowRare;
    game::Game().Play.HitDepth = game::BallDepth::Long;
  }
  if (game::OneIn(500) && game::BatterSpeed() <= store::RandomInt(10)) kind = game::BattedBall::OffWall;
  // The table holds no off-the-wall entry, so this only undoes the draw above. It has to come
  // after it to keep such singles out of the ninth inning and later.
  if (kind == game::BattedBall::OffWall && c.Inning > 8) kind = game::BattedBall::Liner;
  return kind;
}

void PlaceSingle(game::BattedBall kind) {
  switch (kind) {
    case game::BattedBall::Liner:
      PlaceLiner();
      break;
    case game::BattedBall::Bloop:
      PlaceBloop();
      break;
    case game::BattedBall::Grounder:
    case game::BattedBall::GrounderThrowRare:
      PlaceGrounder(kind);
      break;
    case game::BattedBall::Pop:
      PlacePop();
      break;
    case game::BattedBall::OffWall:
      PlaceOffWall();
      break;
    case game::BattedBall::HighHop:
      PlaceHighHop();
      break;
    // A kind outside the six handled here leaves the play as it is.
    default:
      break;
  }
}

}  // namespace zephra::engine
