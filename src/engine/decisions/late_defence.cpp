/*
 * Scans a side's fielders, pitcher excluded, for one worth replacing late in a game, weighing his
 * marks and his rating against a random draw.
 */
#include "engine/decisions/late_defence.h"

#include "game/state.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

bool FielderWorthReplacing(int side) {
  const game::GameCounts& c = game::Game().Counts;
  bool worth = false;
  for (int position = 2; position <= 9; ++position) {
    const int slot = c.Fielders(side, position);
    // Drawn before the slot is checked, so an empty position uses up a number too and the sequence
    // does not depend on the lineup.
    const int draw = store::RandomInt(5);
    if (slot < 1 || slot > store::kRosterSlots) continue;
    const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
    const int rating = store::FieldingTables().FieldingValues(side, slot)[position];
    // The pull mark wins over the stay mark. Without either, a fielder rated 3 is worth replacing
    // on a draw of 3 or more, but not on 2.
    if (player.PullForLateDefensiveSub != 0 || (player.DontPullForLateDefensiveSub == 0 && rating <= draw)) worth = true;
  }
  return worth;
}

}  // namespace zephra::engine
