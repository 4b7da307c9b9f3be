/*
 * Shows a batter of the other side by making that side current for the length of the showCard
 * call. The callback therefore has to be finished with the cursor when it returns.
 */
#include "teams/lineup_card/opponent_batter.h"

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

bool ShowOpponentBatter(int row, const std::function<void(int slot, bool pitcher)>& showCard) {
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (side < 1 || side > 2 || row < 0 || row > 8) return false;
  const int other = side == 1 ? 2 : 1;
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.BattingOrder(other, row + 1);
  if (!ValidSlot(slot)) return false;
  const int keptTeam = cursor.CurrentTeam;
  cursor.CurrentSide = other;
  cursor.CurrentTeam = store::Sides().SideTeam[other];
  // The batter stays selected afterwards; only side and team are put back.
  cursor.PlayerSlot = slot;
  RosterScreen().SelectedPlayerSlot = slot;
  showCard(slot, c.BattingOrderPosition(other, row + 1) == 1);
  const game::GameState& g = game::Game();
  // The internet remote always goes back to its own side.
  cursor.CurrentSide = g.IsInternetClient && g.LocalInternetSide > 0 ? g.LocalInternetSide : side;
  // When the remote ends on another side than it started from, keptTeam would belong to the wrong
  // side, so the team is looked up.
  cursor.CurrentTeam = cursor.CurrentSide == side ? keptTeam : store::Sides().SideTeam[cursor.CurrentSide];
  return true;
}

}  // namespace zephra::teams
