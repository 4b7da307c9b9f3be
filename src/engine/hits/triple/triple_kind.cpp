#include "engine/frame/play_people.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/triple/triple_steps.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// A batter with no triples in his real season hits line drives, unless his
// power carries the ball to the wall.
DoubleKind NoTriplesHitter(DoubleKind kind) {
  if (BatterLine(1).Triples != 0) return kind;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(50);
  return a == 1 && Game().Outcome.Chances.HomeRunChance > b ? DoubleKind::Fly : DoubleKind::LineDrive;
}

// A batter with little power for his at-bats hits line drives, a fast one
// ground balls down the line.
DoubleKind LightHitter(DoubleKind kind, int speed) {
  const double u = store::NextRandom();
  if (!OneIn(2) || !(0.005 + 0.005 * u > RealSeasonHomeRuns() / (RealSeasonAtBats() + 1.0))) return kind;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(10);
  return a == 1 && speed >= b ? DoubleKind::Ground : DoubleKind::LineDrive;
}

}  // namespace

DoubleKind DrawTripleKind() {
  const int speed = BatterSpeed();
  const int homeRuns = RealSeasonHomeRuns();
  DoubleKind kind = DoubleKind::LineDrive;
  if (OneIn(5)) kind = DoubleKind::Fly;
  kind = NoTriplesHitter(kind);
  int a = store::RandomInt(3);
  int b = store::RandomInt(5);
  if (a == 1 && speed >= b + 5) kind = DoubleKind::Ground;
  a = store::RandomInt(3);
  b = store::RandomInt(3);
  const int c = store::RandomInt(3);
  if (a == 1 && speed >= b + 7 && homeRuns <= c) kind = DoubleKind::Ground;
  kind = LightHitter(kind, speed);
  if (Game().Play.Calls.Outfield == OutfieldAlignment::NoDoubles) {
    if (kind == DoubleKind::Ground && store::RandomInt(10) <= 9) kind = DoubleKind::Fly;
    if (kind == DoubleKind::LineDrive && store::RandomInt(10) <= 7) kind = DoubleKind::Fly;
  }
  return kind;
}

}  // namespace zephra::engine
