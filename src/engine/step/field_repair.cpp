/*
 * Fills empty field positions of one side by having the manager code rebuild the lineup, then
 * copies the batting order's positions into the fielder table and marks the games played.
 */
#include "engine/step/field_repair.h"

#include <string_view>

#include "engine/step/substitutions.h"
#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;

bool FieldHasHole(int side) {
  const game::GameCounts& c = game::Game().Counts;
  // Starts at 2, so a missing pitcher alone does not trigger a rebuild.
  for (int position = 2; position <= 9; ++position) {
    if (c.Fielders(side, position) == 0) return true;
  }
  return false;
}

bool RepairAllowed() {
  // A zoom target other than "N" means a quick zoom is running, which permits the repair even when
  // only people may substitute.
  const bool zooming = !(game::Game().ZoomTarget == std::string_view("N"));
  return zooming || store::Setup().HumanSubsOnly == 0;
}

}  // namespace

void RepairField(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (!FieldHasHole(side) || !RepairAllowed()) return;
  manager::BuildComputerLineup();
  manager::CompleteLineup();
  DescribeLineupChanges();
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = c.BattingOrderPosition(side, spot);
    // Positions outside 1 to 10 have no entry to fill here and are skipped.
    if (position >= 1 && position < 11) c.Fielders(side, position) = c.BattingOrder(side, spot);
  }
  store::LoadedSides& sides = store::Sides();
  for (int position = 1; position <= kDesignatedHitter; ++position) {
    const int slot = c.Fielders(side, position);
    if (slot < 1 || slot > store::kRosterSlots) continue;
    if (position == kDesignatedHitter) {
      // Set to 1 rather than counted up, so a second repair in the same game does not add a game.
      sides.SidePlayers2(side, slot).DHGames[3] = 1;
    } else {
      sides.SidePlayers(side, slot).Fielding(position, 3).G = 1;
    }
  }
}

}  // namespace zephra::engine
