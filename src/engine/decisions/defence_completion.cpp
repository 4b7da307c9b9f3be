/*
 * Finds holes in a side's defence and has the computer fill them. DefenceHasGap inspects field
 * positions and batting spots together and may itself change the lineup; CompleteDefence runs the
 * manager's lineup steps in a fixed order and then refreshes notes and display.
 */
#include "engine/decisions/defence_completion.h"

#include "engine/decisions/lineup_facts.h"
#include "engine/step/substitutions.h"
#include "game/game_view.h"
#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;

}  // namespace

bool DefenceHasGap(int side, bool withPitcher, bool keepDesignatedHitter) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  bool gap = false;
  // The loop does not stop at the first gap, because a later spot may still hold the pinch hitter
  // to be made designated hitter.
  for (int i = 1; i <= 9; ++i) {
    if (c.Fielders(side, i) == 0 && (withPitcher || i >= 2)) gap = true;
    const int position = c.BattingOrderPosition(side, i);
    const int player = c.BattingOrder(side, i);
    if (position > kDesignatedHitter && player != 0) {
      if (keepDesignatedHitter && i == g.Lineup.PitcherDHSpot[side]) {
        c.BattingOrderPosition(side, i) = kDesignatedHitter;
        c.Fielders(side, kDesignatedHitter) = player;
      } else {
        gap = true;
      }
    }
    if (position == 0 || player == 0) gap = true;
  }
  // Tested after the loop so that a designated hitter installed there already counts as present.
  if (g.Lineup.UseDHThisGame && c.Fielders(side, kDesignatedHitter) == 0) gap = true;
  return gap;
}

void CompleteDefence(int side, bool describeAgain) {
  manager::PlaceSubstitutesInField();
  manager::BuildComputerLineup();
  manager::CompleteLineup();
  // The changes are described from the finished lineup, so this has to follow CompleteLineup.
  DescribeLineupChanges();
  PlaceSpotPlayersInField(side);
  if (describeAgain) DescribeLineupChanges();
  if (!game::Game().PlayWithoutScreen) game::CurrentGameView().DisplayFielders();
}

}  // namespace zephra::engine
