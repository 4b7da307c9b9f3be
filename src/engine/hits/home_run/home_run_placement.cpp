/*
 * Picks where a home run lands, then its depth and kind. PlaceHomeRun makes an ordinary fly-ball
 * placement, bends it toward the batter's pull side and fits it to the park's walls.
 * ChooseHomeRunKind must follow, because placement leaves the result at FlyOut. Both write to the
 * shared current play, so each step builds on the one before it.
 */
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/outcome/batted_ball_placement.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Draws of RandomInt(10) up to Line send the ball down the pull line, up
// to Gap into the pull gap; the rest keep the placement.
struct PullOdds {
  int Line, Gap;
};

// Indexed by batter type 0 to 2. The bounds are cumulative: {5, 7} gives five draws in ten to the
// line, two to the gap and three unchanged.
constexpr PullOdds kPullByBatterType[] = {{3, 5}, {5, 7}, {7, 9}};

int BatterType() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? batter->BatterType : 0;
}

void PullByBatterType(const PullField& pull) {
  const int type = BatterType();
  if (type <= 2) {
    const PullOdds& odds = kPullByBatterType[type];
    const int r = store::RandomInt(10);
    if (r <= odds.Line) {
      PlaceBall(pull.Line, pull.Corner);
    } else if (r <= odds.Gap) {
      PlaceBall(pull.Gap, game::OneIn(3) ? 8 : pull.Corner);
    }
  }
  // Comes after the type draw and overrides it. Adding 1.0 avoids dividing by zero and forces
  // floating point: 7 homers in 499 at-bats give 0.014 and go down the line, 8 give 0.016 and do
  // not.
  if (RealSeasonHomeRuns() / (RealSeasonAtBats() + 1.0) < 0.015) {
    PlaceBall(pull.Line, pull.Corner);
    if (game::OneIn(3)) game::Game().Play.HitLocation = pull.Corner;
  }
}

// Deep fences keep balls in the park; a batter's reach short of a wall
// brings the ball to a shorter one.
void AdjustForPark(const PullField& pull) {
  game::CurrentPlay& play = game::Game().Play;
  if (play.HitLocation == 8) {
    const int a = store::RandomInt(10);
    const int b = store::RandomInt(50);
    const int c = store::RandomInt(100);
    const int center = ParkWall(3);
    // With b from 1 to 50, a wall of 425 passes for b up to 24, and nine in ten of those move the
    // ball.
    if ((center > 500 && c <= 99) || (center > 400 + b && a <= 9)) {
      PlaceBall(pull.Corner, pull.Corner);
      if (game::OneIn(2)) {
        play.HitLocation = pull.Gap;
        if (game::OneIn(2)) play.FielderPosition = 8;
      }
    }
  } else if (play.HitLocation == 89 || play.HitLocation == 78) {
    const int a = store::RandomInt(100);
    const int b = store::RandomInt(30);
    const bool right = play.HitLocation == 89;
    if (ParkWall(right ? 4 : 2) > 400 + b && a < 100) PlaceBall(right ? 9 : 7, right ? 9 : 7);
  }
  KeepShortOfFences(20, false);
}

}  // namespace

PullField BatterPullField() {
  if (game::Game().Outcome.BatterHand == 1) return {90, 89, 9};
  return {70, 78, 7};
}

void PlaceHomeRun() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Result = game::ResultCode::FlyOut;
  ChooseBattedBallPlacement();
  const PullField pull = BatterPullField();
  const int hand = g.Outcome.BatterHand;
  if (hand == 1 || hand == 2) PullByBatterType(pull);
  AdjustForPark(pull);
  ShortenHangTime();
}

void ChooseHomeRunKind() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Result = game::ResultCode::HomeRun;
  play.HitDepthDetail = game::BallDepth::LongPlus;
  const int b = store::RandomInt(150);
  // A higher chance makes the extra depth rarer: at 100, b must exceed 50, so the odds are 1/5
  // times 100/150; from 200 up it cannot happen.
  if (store::RandomInt(5) == 1 && static_cast<int>(g.Outcome.Chances.HomeRunChance) < 50 + b) {
    play.HitDepthDetail = game::BallDepth::LongPlusPlus;
  }
  game::HomeRunKind& kind = g.HomeRuns.Kind;
  kind = game::HomeRunKind::FlyBall;
  if (BattingTeamSeason() < 1931 && game::OneIn(5000)) kind = game::HomeRunKind::Bounce;
  if (game::OneIn(3) && g.Records.HumanSide == g.Counts.BattingSide) kind = game::HomeRunKind::HomeTeam;
  // Stays last so that it can undo the depth, kind and spot chosen earlier.
  if (RealSeasonHomeRuns() == 0) {
    play.ExtraBase.NoPowerHomeRun = true;
    kind = game::HomeRunKind::FlyBall;
    play.HitDepthDetail = game::BallDepth::LongPlus;
    const PullField pull = BatterPullField();
    PlaceBall(pull.Line, pull.Corner);
  }
}

}  // namespace zephra::engine
