/*
 * Draws the kind of a double and places the ball for the two ground-rule kinds. DrawDoubleKind
 * runs a chain of independent draws in which a later success overwrites an earlier one, so the
 * order of its lines sets how the kinds weigh against each other. Alignments, the forced-result
 * panel and interference come last, in that order. PlaceGroundRuleDouble then reads the kind from
 * the current play and may change it to a fly double.
 */
#include "engine/events/forced_result.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kTurfSurface = 2;

bool TurfField() {
  const int park = store::Ballparks().CurrentPark;
  // The park number is checked first because it is used as a lookup key; without a valid park the
  // answer is false.
  return store::IsParkNumber(park) && store::Parks(park).Surface == kTurfSurface;
}

int BatterSeason() {
  const game::GameCounts& c = game::Game().Counts;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? batter->Season : 0;
}

// A kind typed on the developer's forced-result panel replaces the drawn one.
game::DoubleKind ForcedKind(game::DoubleKind kind) {
  game::GameState& g = game::Game();
  if (g.PlayWithoutScreen || !g.ForcedResult.Visible) return kind;
  // The drawn kind is stored in the play before the panel is applied and read back after it, so an
  // untouched field returns the draw.
  g.Play.Double = kind;
  ApplyForcedResult();
  return g.Play.Double;
}

}  // namespace

game::DoubleKind AdjustDoubleKindForAlignments(game::DoubleKind kind) {
  const game::GameState& g = game::Game();
  const game::PitchCalls& calls = g.Play.Calls;
  if (calls.Outfield == game::OutfieldAlignment::NoDoubles) {
    if (kind == game::DoubleKind::Ground && store::RandomInt(10) <= 9) kind = game::DoubleKind::Fly;
    if (kind == game::DoubleKind::LineDrive && store::RandomInt(10) <= 4) kind = game::DoubleKind::Fly;
  }
  if (calls.Infield == game::InfieldAlignment::Guard && kind == game::DoubleKind::Ground) kind = game::DoubleKind::Fly;
  // Unlike the tests above, this one looks at no kind, so it can also replace a line drive, a
  // hustle double or a ground-rule fly.
  if (calls.Outfield == game::OutfieldAlignment::In && store::RandomInt(10) <= 8) kind = game::DoubleKind::Fly;
  return kind;
}

game::DoubleKind DrawDoubleKind() {
  const game::GameState& g = game::Game();
  const int homeRuns = RealSeasonHomeRuns();
  const int atBats = RealSeasonAtBats();
  const int speed = game::BatterSpeed();
  game::DoubleKind kind = game::DoubleKind::LineDrive;
  if (game::OneIn(4)) kind = game::DoubleKind::Fly;
  const double u = store::NextRandom();
  // With u at 0.5 the limit is 0.0075: 3 home runs in 499 at-bats (0.006) fall under it, 4 (0.008)
  // do not. The added 1.0 keeps the division defined at zero at-bats.
  if (game::OneIn(2) && 0.005 + 0.005 * u > homeRuns / (atBats + 1.0)) kind = game::DoubleKind::LineDrive;
  if (game::OneIn(5)) kind = game::DoubleKind::Hustle;
  // Both numbers are drawn before the test, so the count of draws does not depend on the batter's
  // speed.
  int a = store::RandomInt(7);
  int b = store::RandomInt(3);
  if (speed >= a + 3 && b == 1) kind = game::DoubleKind::Hustle;
  a = store::RandomInt(4);
  b = store::RandomInt(15);
  if (a == 1 && homeRuns > b + 5) kind = game::DoubleKind::Fly;
  a = store::RandomInt(4);
  b = store::RandomInt(7);
  if (b == 1 && speed >= a + 6) kind = game::DoubleKind::LineDrive;
  if (homeRuns < store::RandomInt(3)) kind = game::DoubleKind::Hustle;
  a = store::RandomInt(30);
  b = store::RandomInt(2);
  if (b == 1 && homeRuns > a + 30) kind = game::DoubleKind::Fly;
  a = store::RandomInt(2);
  b = store::RandomInt(5);
  if (b == 1 && speed >= a + 8 && g.Play.Calls.Infield != game::InfieldAlignment::Guard) kind = game::DoubleKind::Ground;
  // BatterSeason gives 0 when there is no batter, which fails this test.
  if (game::OneIn(50) && BatterSeason() > 1934) {
    kind = game::DoubleKind::GroundRuleFly;
    if (store::RandomInt(10) <= 4 && !TurfField()) kind = game::DoubleKind::Fly;
  }
  if (game::OneIn(5000)) kind = game::DoubleKind::InfieldCollision;
  // Overrides every draw above, the collision included, for a batter without a double in stat set
  // 1.
  if (BatterLine(1).Doubles == 0) kind = game::DoubleKind::LineDrive;
  kind = AdjustDoubleKindForAlignments(kind);
  kind = ForcedKind(kind);
  // Drawn after the panel, so it can replace even a forced kind.
  if (game::OneIn(1500)) kind = game::DoubleKind::GroundRuleInterference;
  return kind;
}

void PlaceGroundRuleDouble() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.Double == game::DoubleKind::GroundRuleFly) {
    // The result is FlyOut just while the placement is chosen, so the ball is placed as a fly; it
    // must be Double again afterwards.
    play.Result = game::ResultCode::FlyOut;
    ChooseBattedBallPlacement();
    play.Result = game::ResultCode::Double;
    play.HitDepthDetail = game::BallDepth::LongPlus;
    // Foul-line locations fold into the corner fields before the wall height is looked up.
    if (play.HitLocation == 70) play.HitLocation = 7;
    if (play.HitLocation == 90) play.HitLocation = 9;
    if (WallHeightBehind(play.HitLocation) > 10) play.Double = game::DoubleKind::Fly;
    return;
  }
  if (play.Double == game::DoubleKind::GroundRuleInterference) {
    play.HitLocation = 70;
    play.FielderPosition = 7;
    if (game::OneIn(2)) {
      play.HitLocation = 90;
      play.FielderPosition = 9;
    }
    play.Result = game::ResultCode::Double;
  }
}

}  // namespace zephra::engine
