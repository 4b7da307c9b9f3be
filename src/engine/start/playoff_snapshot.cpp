#include "engine/start/playoff_snapshot.h"

#include <memory>

#include "engine/game/game_start_snapshot.h"
#include "engine/state.h"
#include "store/sides.h"

namespace zephra::engine {

void TakePlayoffSnapshot() {
  GameStartSnapshot& s = GameStart();
  s = *std::make_unique<GameStartSnapshot>();
  if (!Game().PlayoffGame) return;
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
