#include "engine/state.h"
#include "manager/game_decisions.h"
#include "manager/gm_roster_moves.h"
#include "manager/lineup_change.h"
#include "store/cursors.h"
#include "store/sides.h"

namespace zephra::manager {

namespace {

constexpr int kDesignatedHitter = 10;

bool IsPitcher(int side, int slot) { return store::Sides().SidePlayers(side, slot).Pitching[1].G > 0; }

// A team player who may play today and has not been used in this game.
bool Available(int side, int slot) {
  const store::LoadedSides& sides = store::Sides();
  return store::IsTeamPlayer(side, slot) && sides.PlayerAvailability(side, slot) == 0 &&
         sides.UsedInGame(side, slot) == 0 && engine::Game().PitchesThrown(side, slot) == 0;
}

bool InLineup(int side, int slot) {
  const engine::GameCounts& c = engine::Game().Counts;
  for (int i = 1; i <= engine::kLineupSpots; ++i) {
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

// The first free position player of the side.
int FirstFreeBatter(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Available(side, slot) && !IsPitcher(side, slot) && !InLineup(side, slot)) return slot;
  }
  return 0;
}

}  // namespace

void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

// Until the pinch-hit choice exists: the first free position player takes
// the side's empty batting spot, and its empty position.
void DecidePinchHit() {
  const int side = store::Cursor().CurrentSide;
  engine::GameCounts& c = engine::Game().Counts;
  if (side < 1 || side > 2) return;
  const int spot = c.BattingSpot[side];
  if (spot < 1 || spot > 9 || c.BattingOrder(side, spot) != 0) return;
  const int batter = FirstFreeBatter(side);
  c.BattingOrder(side, spot) = batter;
  const int position = c.BattingOrderPosition(side, spot);
  if (position >= 1 && position <= kDesignatedHitter && c.Fielders(side, position) == 0) c.Fielders(side, position) = batter;
}

void ChoosePitchoutOrPickoff() {}  // may call a pitchout or a pickoff throw
void DecideIntentionalWalk() {}  // may order the intentional walk
void ManageDefensiveReplacements() {}  // better gloves for a late lead
bool CheckPinchHitNeeded() { return false; }  // the pitcher batting late, a weak batter
void ManagePinchHitting() {}  // sends up a pinch hitter
void ComputerGMRosterMoves() {}  // the general manager's roster moves before a game

}  // namespace zephra::manager
