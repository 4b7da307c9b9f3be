/*
 * Turns a list kind into its caption and keeps one panel state, built on first use, that a reset
 * overwrites in place, so references to it stay valid.
 */
#include "gamescreen/lineups/lineup_panel_state.h"

namespace zephra::gamescreen {

std::string_view Text(LineupList list) {
  switch (list) {
    case LineupList::NameOnly:
      return "LU";
    case LineupList::Bench:
      return "BENCH";
    case LineupList::Bullpen:
      return "BULLPEN";
    case LineupList::Lineup:
      break;
  }
  return "LINEUP";
}

LineupPanelState& LineupPanels() {
  static LineupPanelState state;
  return state;
}

void ResetLineupPanels() { LineupPanels() = {}; }

}  // namespace zephra::gamescreen
