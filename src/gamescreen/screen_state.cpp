/*
 * Holds the window's one state object and resets it together with the control table, lineup panels
 * and analysis box.
 */
#include "gamescreen/screen_state.h"

#include "gamescreen/analysis/outcome_analysis.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

GameScreenState& Screen() {
  static GameScreenState state;
  return state;
}

void ResetScreenState() {
  // Assigned in place, so references from Screen() stay good.
  Screen() = GameScreenState{};
  GameScreen().Clear();
  ResetLineupPanels();
  ResetAnalysisBox();
}

}  // namespace zephra::gamescreen
