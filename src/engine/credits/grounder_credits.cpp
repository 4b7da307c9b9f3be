/*
 * Adds a grounder's double play to the batter's and the pitcher's totals, and a handled grounder
 * to the catcher's counter. Both functions take side and player from the shared game counts, so
 * they must run while those still describe the play. A player who fails the CreditablePlayer check
 * is passed over.
 */
#include "engine/credits/grounder_credits.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

void CreditGroundedIntoDoublePlay() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  store::LoadedSides& sides = store::Sides();
  if (CreditablePlayer("CreditGroundedIntoDoublePlay", c.BattingSide, c.CurrentBatter)) {
    if (g.PlayoffGame) {
      RaiseByteTo255(sides.SidePlayoffStats(c.BattingSide, c.CurrentBatter).PlayoffBattingExtra.GIDP);
    } else {
      store::PlayerRecord& batter = sides.SidePlayers(c.BattingSide, c.CurrentBatter);
      for (int set = 2; set <= 3; ++set) RaiseByteTo255(batter.BattingExtra[set].GIDP);
    }
  }
  // Batter and pitcher are checked apart, so an invalid batter does not cost the pitcher his
  // credit.
  if (!CreditablePlayer("CreditGroundedIntoDoublePlay", c.FieldingSide, c.CurrentPitcher)) return;
  if (g.PlayoffGame) {
    RaiseByteTo255(sides.SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.GIDPInduced);
    return;
  }
  store::PlayerRecord& pitcher = sides.SidePlayers(c.FieldingSide, c.CurrentPitcher);
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(pitcher.Pitching[set].GIDPInduced);
}

void CreditCatcherPlay() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The fixed slot 1 makes this a check of the side, needed before that side indexes Fielders on
  // the next line.
  if (g.PlayoffGame || !CreditablePlayer("CreditCatcherPlay", c.FieldingSide, 1)) return;
  const int catcher = c.Fielders(c.FieldingSide, 2);
  if (!CreditablePlayer("CreditCatcherPlay", c.FieldingSide, catcher)) return;
  store::PlayerRecord2& record = store::Sides().SidePlayers2(c.FieldingSide, catcher);
  for (int set = 2; set <= 3; ++set) ++record.CatcherCounter[set];
}

}  // namespace zephra::engine
