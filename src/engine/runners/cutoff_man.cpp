#include "engine/runners/runner_advance.h"

#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kSecondBaseman = 4;
constexpr int kThirdBaseman = 5;
constexpr int kShortstop = 6;

// A throw from left field, or from centre field on the left side, goes
// through the third baseman while a runner may try for third or home; the
// shortstop keeps it when a single's lead runner stands on second.
int LeftSideCutoff() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0) return kShortstop;
  if (g.Play.DecisionBase == 2 && g.Play.Result == game::ResultCode::Single) return kShortstop;
  return kThirdBaseman;
}

}  // namespace

void ChooseCutoffMan() {
  game::CurrentPlay& play = game::Game().Play;
  int relay = kShortstop;
  switch (play.FielderPosition) {
    case 9:
      relay = kSecondBaseman;
      break;
    case 8:
      if (play.HitLocation == 4 || play.HitLocation == 43 || play.HitLocation == 89) relay = kSecondBaseman;
      if (play.HitLocation == 56 || play.HitLocation == 78) relay = LeftSideCutoff();
      break;
    case 7:
      relay = LeftSideCutoff();
      break;
    default:
      break;
  }
  play.RelayPosition = relay;
}

}  // namespace zephra::engine
