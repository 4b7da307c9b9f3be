#include "engine/hits/home_run/home_run_distance.h"

#include <algorithm>

#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// One of the power tests: the distance and the matchup's home-run rate
// must stay within the drawn bounds, and then the chance must come up.
struct PowerTest {
  int DistanceBase, DistanceSpread;
  int RateBase, RateSpread;
  int PowerBase, PowerSpread;  // 0: no test of the batter's power
  int Odds;
  int GrowthBase, GrowthSpread;
};

constexpr PowerTest kPowerTests[] = {
    {410, 30, 50, 50, 0, 0, 7, 5, 30},
    {420, 40, 75, 50, 0, 0, 5, 5, 35},
    {430, 50, 100, 50, 0, 0, 4, 5, 40},
    {440, 60, 50, 50, 25, 20, 10, 0, 50},
};

// The wall the ball went over: by location, or drawn for a location with
// no wall of its own.
int WallDistance(int location) {
  int wall = 0;
  switch (location) {
    case 7:
    case 70:
      wall = 1;
      break;
    case 78:
      wall = 2;
      break;
    case 8:
      wall = 3;
      break;
    case 89:
      wall = 4;
      break;
    case 9:
    case 90:
      wall = 5;
      break;
    default:
      wall = store::RandomInt(5);
      break;
  }
  return ParkWall(wall);
}

}  // namespace

void ComputeHomeRunDistance() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int power = RealSeasonHomeRuns();
  const int rate = static_cast<int>(g.Outcome.Chances.HomeRunChance);
  const int wall = WallDistance(play.HitLocation);
  int shortValue = wall + 5 + store::RandomInt(5);
  int distance = wall + store::RandomInt(5);
  bool shortMark = true;
  if (store::RandomInt(100) <= 97) {
    shortMark = false;
    distance += store::RandomInt(15);
  }
  if (store::NextRandom() * 5 > power) {
    if (play.HitLocation == 70) distance = ParkWall(1) + store::RandomInt(5);
    if (play.HitLocation == 90) distance = ParkWall(5) + store::RandomInt(5);
    if (store::RandomInt(10) == 1) shortMark = true;
    shortValue = distance + store::RandomInt(5);
  }
  int& level = g.HomeRuns.BlastLevel;
  if (play.HitDepthDetail == game::BallDepth::LongPlusPlus) {
    distance += 10 + store::RandomInt(20) + store::RandomInt(20);
    level = 1;
  }
  if (power >= 5 + store::RandomInt(10)) {
    for (const PowerTest& t : kPowerTests) {
      const bool near = distance <= t.DistanceBase + store::RandomInt(t.DistanceSpread);
      const bool hot = rate > t.RateBase + store::RandomInt(t.RateSpread);
      const bool strong = t.PowerBase == 0 || power >= t.PowerBase + store::RandomInt(t.PowerSpread);
      if (near && hot && strong && store::RandomInt(t.Odds) == 1) {
        distance += t.GrowthBase + store::RandomInt(t.GrowthSpread);
        ++level;
      }
    }
  }
  level = std::min(level, kMaxBlastLevel);
  // A ball the fielder leaped for at the wall just cleared it.
  if (shortMark || play.CatchPhraseFlag == 1) distance = shortValue;
  g.Scoring.HitDistance = distance;
  if (distance > 450 && store::Setup().HomeRunDistance != 0) g.Records.HighlightWorthy = true;
}

}  // namespace zephra::engine
