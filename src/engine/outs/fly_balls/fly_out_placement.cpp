/*
 * Shifts a very deep fly to a place that fits the batter's reach and gives the wall's distance and
 * height behind a location. Both answers come from the current park's record. Without a valid park
 * every distance reads 0, so a reach of zero or more is not short of any wall and the ball stays
 * where it was.
 */
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The park's wall (1 left field .. 5 right field) behind a location, 0 none.
int WallBehind(int location) {
  switch (location) {
    case 7:
    case 70: return 1;
    case 78: return 2;
    case 8: return 3;
    case 89: return 4;
    case 9:
    case 90: return 5;
    default: return 0;
  }
}

const store::ParkRecord* CurrentPark() {
  const int park = store::Ballparks().CurrentPark;
  return store::IsParkNumber(park) ? &store::Parks(park) : nullptr;
}

int Wall(int wall) {
  const store::ParkRecord* park = CurrentPark();
  return park != nullptr ? park->WallDistances[wall] : 0;
}

// A fielder of 0 keeps the one already chosen; a ball moved from 8 to 89 or 78 does not change
// hands by itself.
void MoveCatch(int location, int fielder) {
  game::CurrentPlay& play = game::Game().Play;
  play.HitLocation = location;
  if (fielder != 0) play.FielderPosition = fielder;
}

}  // namespace

int WallDistanceBehind(int location) {
  const int wall = WallBehind(location);
  return wall != 0 ? Wall(wall) : 0;
}

int WallHeightBehind(int location) {
  const int wall = WallBehind(location);
  const store::ParkRecord* park = CurrentPark();
  return wall != 0 && park != nullptr ? park->WallHeights[wall] : 0;
}

void PlaceDeepFly() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int reach = g.Step.HomeRunDistance;
  const bool leftHanded = game::Letter(game::Batter().Bats) == 'L';
  // With a reach of 380, walls of 400 in center and 385 in right center, a left-handed batter's
  // ball goes from 8 to 89 and on to 9, with the right fielder taking it.
  if (play.HitLocation == 8 && reach < Wall(3)) {
    if (leftHanded) {
      MoveCatch(89, 0);
      if (reach < Wall(4)) MoveCatch(9, 9);
    } else {
      MoveCatch(78, 0);
      if (reach < Wall(2)) MoveCatch(7, 7);
    }
  }
  if (play.HitLocation == 78 && reach < Wall(2)) MoveCatch(7, 7);
  if (play.HitLocation == 89 && reach < Wall(4)) MoveCatch(9, 9);
  // The draw stands first in the condition, so it is used up wherever the ball is. Half the time a
  // ball over 30 short of the wall moves to the line.
  if (store::RandomInt(2) == 1 && play.HitLocation == 7 && reach < Wall(1) - 30) MoveCatch(70, 7);
  if (store::RandomInt(2) == 1 && play.HitLocation == 9 && reach < Wall(5) - 30) MoveCatch(90, 9);
}

}  // namespace zephra::engine
