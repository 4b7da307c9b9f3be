#include "engine/hits/hit_context.h"
#include "engine/hits/triple/triple_steps.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// A batter with no triples in his real season hits line drives, unless his
// power carries the ball to the wall.
game::DoubleKind NoTriplesHitter(game::DoubleKind kind) {
  if (BatterLine(1).Triples != 0) return kind;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(50);
  return a == 1 && game::Game().Outcome.Chances.HomeRunChance > b ? game::DoubleKind::Fly : game::DoubleKind::LineDrive;
}

// A batter with little power for his at-bats hits line drives, a fast one
// ground balls down the line.
game::DoubleKind LightHitter(game::DoubleKind kind, int speed) {
  const double u = store::NextRandom();
  if (!game::OneIn(2) || !(0.005 + 0.005 * u > RealSeasonHomeRuns() / (RealSeasonAtBats() + 1.0))) return kind;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(10);
  return a == 1 && speed >= b ? game::DoubleKind::Ground : game::DoubleKind::LineDrive;
}

}  // namespace

game::DoubleKind DrawTripleKind() {
  const int speed = game::BatterSpeed();
  const int homeRuns = RealSeasonHomeRuns();
  game::DoubleKind kind = game::DoubleKind::LineDrive;
  if (game::OneIn(5)) kind = game::DoubleKind::Fly;
  kind = NoTriplesHitter(kind);
  int a = store::RandomInt(3);
  int b = store::RandomInt(5);
  if (a == 1 && speed >= b + 5) kind = game::DoubleKind::Ground;
  a = store::RandomInt(3);
  b = store::RandomInt(3);
  const int c = store::RandomInt(3);
  if (a == 1 && speed >= b + 7 && homeRuns <= c) kind = game::DoubleKind::Ground;
  kind = LightHitter(kind, speed);
  if (game::Game().Play.Calls.Outfield == game::OutfieldAlignment::NoDoubles) {
    if (kind == game::DoubleKind::Ground && store::RandomInt(10) <= 9) kind = game::DoubleKind::Fly;
    if (kind == game::DoubleKind::LineDrive && store::RandomInt(10) <= 7) kind = game::DoubleKind::Fly;
  }
  return kind;
}

}  // namespace zephra::engine
