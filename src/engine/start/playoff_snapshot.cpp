#include "engine/start/playoff_snapshot.h"

#include <memory>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

void TakePlayoffSnapshot() {
  game::GameStartSnapshot& s = game::GameStart();
  // Started anew in place: the snapshot is too big for a temporary on the
  // stack, and one on the heap would be built and then copied.
  std::destroy_at(&s);
  std::construct_at(&s);
  if (!game::Game().PlayoffGame) return;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
      s.PlayoffStatsAtGameStart(side, slot) = p.PlayoffBatting;
      s.PlayoffAgainstAtGameStart(side, slot) = p.PlayoffAgainst;
      s.PlayoffExtraAtGameStart(side, slot) = p.PlayoffBattingExtra;
      s.PlayoffPitchingAtGameStart(side, slot) = p.PlayoffPitching;
      s.PlayoffFieldingAtGameStart(side, slot) = p.PlayoffFielding;
      s.PlayoffOutsAtPositionAtGameStart(side, slot) = p.PlayoffOutsAtPosition;
      s.PlayoffLeftOnBaseAtGameStart(side, slot) = p.PlayoffLeftOnBase;
      s.PlayoffPassedBallsAtGameStart(side, slot) = p.PlayoffPassedBalls;
      s.PlayoffPoorPlaysAtGameStart(side, slot) = p.PlayoffPoorPlays;
    }
  }
}

}  // namespace zephra::engine
