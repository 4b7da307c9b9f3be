#include "engine/bookkeeping/game_start_marks.h"

#include <cstdint>

#include "game/helpers/matchup_players.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// A byte counter that is set back to 0 past its bound before it is raised.
void RaiseCounter(std::uint8_t& counter, int bound) {
  if (counter > bound) counter = 0;
  ++counter;
}

void CreditFieldingStart(int side, int slot, int position, bool playoff) {
  if (playoff) {
    RaiseCounter(store::Sides().SidePlayoffStats(side, slot).PlayoffFielding[position].GS, 100);
    return;
  }
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (p.Fielding(position, 3).GS == 0) RaiseCounter(p.Fielding(position, 2).GS, 250);
  p.Fielding(position, 3).GS = 1;
}

// The start counts among the season's starts as designated hitter; his
// game there is counted when the game is posted. Playoff lines keep no
// designated-hitter count: only the game's marks are set then.
void CreditDesignatedHitterStart(int side, int slot, bool playoff) {
  store::PlayerRecord2& p = store::Sides().SidePlayers2(side, slot);
  if (!playoff) {
    if (p.DHStarts[2] > 200) p.DHStarts[2] = 0;
    ++p.DHStarts[2];
  }
  p.DHGames[3] = 1;
  p.DHStarts[3] = 1;
}

}  // namespace

void ClearStartersUsedFlags() {
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      const int slot = c.BattingOrder(side, spot);
      if (store::PerSlot<int>::Contains(side, slot)) store::Sides().UsedInGame(side, slot) = 0;
    }
    const int pitcher = c.Fielders(side, 1);
    if (store::PerSlot<int>::Contains(side, pitcher)) store::Sides().UsedInGame(side, pitcher) = 0;
  }
}

void CreditGameStarts() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  for (int side = 1; side <= 2; ++side) {
    for (int position = 1; position <= 10; ++position) {
      const int slot = c.Fielders(side, position);
      g.Records.GameStartCredited = true;
      g.Records.StartingPlayers(side, position) = slot;
      if (game::PlayerAt(side, slot) == nullptr) continue;
      if (position <= 9) {
        CreditFieldingStart(side, slot, position, g.PlayoffGame);
      } else {
        CreditDesignatedHitterStart(side, slot, g.PlayoffGame);
      }
    }
  }
}

void SaveHalfInningPositions() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    g.Records.HalfInningStartPositions(c.BattingSide, spot) = c.BattingOrderPosition(c.BattingSide, spot);
  }
}

}  // namespace zephra::engine
