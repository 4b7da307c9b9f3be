#include "engine/events/forced_result.h"
#include "engine/frame/play_people.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/outs/fly_out_steps.h"
#include "engine/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kTurfSurface = 2;

bool TurfField() {
  const int park = store::Ballparks().CurrentPark;
  return store::IsParkNumber(park) && store::Parks(park).Surface == kTurfSurface;
}

int BatterSeason() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? batter->Season : 0;
}

// A kind typed on the developer's forced-result panel replaces the drawn one.
DoubleKind ForcedKind(DoubleKind kind) {
  GameState& g = Game();
  if (g.PlayWithoutScreen || !g.ForcedResult.Visible) return kind;
  g.Play.Double = kind;
  ApplyForcedResult();
  return g.Play.Double;
}

}  // namespace

DoubleKind AdjustDoubleKindForAlignments(DoubleKind kind) {
  const GameState& g = Game();
  const PitchCalls& calls = g.Play.Calls;
  if (calls.Outfield == OutfieldAlignment::NoDoubles) {
    if (kind == DoubleKind::Ground && store::RandomInt(10) <= 9) kind = DoubleKind::Fly;
    if (kind == DoubleKind::LineDrive && store::RandomInt(10) <= 4) kind = DoubleKind::Fly;
  }
  if (calls.Infield == InfieldAlignment::Guard && kind == DoubleKind::Ground) kind = DoubleKind::Fly;
  if (calls.Outfield == OutfieldAlignment::In && store::RandomInt(10) <= 8) kind = DoubleKind::Fly;
  return kind;
}

DoubleKind DrawDoubleKind() {
  const GameState& g = Game();
  const int homeRuns = RealSeasonHomeRuns();
  const int atBats = RealSeasonAtBats();
  const int speed = BatterSpeed();
  DoubleKind kind = DoubleKind::LineDrive;
  if (OneIn(4)) kind = DoubleKind::Fly;
  const double u = store::NextRandom();
  if (OneIn(2) && 0.005 + 0.005 * u > homeRuns / (atBats + 1.0)) kind = DoubleKind::LineDrive;
  if (OneIn(5)) kind = DoubleKind::Hustle;
  int a = store::RandomInt(7);
  int b = store::RandomInt(3);
  if (speed >= a + 3 && b == 1) kind = DoubleKind::Hustle;
  a = store::RandomInt(4);
  b = store::RandomInt(15);
  if (a == 1 && homeRuns > b + 5) kind = DoubleKind::Fly;
  a = store::RandomInt(4);
  b = store::RandomInt(7);
  if (b == 1 && speed >= a + 6) kind = DoubleKind::LineDrive;
  if (homeRuns < store::RandomInt(3)) kind = DoubleKind::Hustle;
  a = store::RandomInt(30);
  b = store::RandomInt(2);
  if (b == 1 && homeRuns > a + 30) kind = DoubleKind::Fly;
  a = store::RandomInt(2);
  b = store::RandomInt(5);
  if (b == 1 && speed >= a + 8 && g.Play.Calls.Infield != InfieldAlignment::Guard) kind = DoubleKind::Ground;
  if (OneIn(50) && BatterSeason() > 1934) {
    kind = DoubleKind::GroundRuleFly;
    if (store::RandomInt(10) <= 4 && !TurfField()) kind = DoubleKind::Fly;
  }
  if (OneIn(5000)) kind = DoubleKind::InfieldCollision;
  if (BatterLine(1).Doubles == 0) kind = DoubleKind::LineDrive;
  kind = AdjustDoubleKindForAlignments(kind);
  kind = ForcedKind(kind);
  if (OneIn(1500)) kind = DoubleKind::GroundRuleInterference;
  return kind;
}

void PlaceGroundRuleDouble() {
  CurrentPlay& play = Game().Play;
  if (play.Double == DoubleKind::GroundRuleFly) {
    play.Result = ResultCode::FlyOut;
    ChooseBattedBallPlacement();
    play.Result = ResultCode::Double;
    play.HitDepthDetail = BallDepth::LongPlus;
    if (play.HitLocation == 70) play.HitLocation = 7;
    if (play.HitLocation == 90) play.HitLocation = 9;
    if (WallHeightBehind(play.HitLocation) > 10) play.Double = DoubleKind::Fly;
    return;
  }
  if (play.Double == DoubleKind::GroundRuleInterference) {
    play.HitLocation = 70;
    play.FielderPosition = 7;
    if (OneIn(2)) {
      play.HitLocation = 90;
      play.FielderPosition = 9;
    }
    play.Result = ResultCode::Double;
  }
}

}  // namespace zephra::engine
