#pragma once

#include <string>

#include "store/records/indexed_array.h"

// What the pop-up player card and the mouse-overs that open it keep between
// calls. The window has one card, number 0.
namespace zephra::gamescreen {

struct CardState {
  std::string CardKind;  // "BATTER", "FIELDER" or "PITCHER": the player last shown
  int CardSide = 0;      // side and roster slot of the player on the card
  int CardSlot = 0;
  double CardLeft = 0;  // where the caller wants the card's top left corner, twips
  double CardTop = 0;
  int CardIndex = 0;
  int PlayerCardsSide = 0;  // the side the all-cards window starts from
  // The player the last mouse-over opened a card for; 0 once it is closed.
  int MouseOverSlot = 0;
  int MouseOverSide = 0;
  int SelectedFieldPosition = 0;  // the fielder under the mouse, 0 for batters and runners
  // The half-inning whose summary panel shows; 0 when none.
  int InningSummaryInning = 0;
  int InningSummarySide = 0;
  // Fielding runs saved at each position 1..9, from FindPlayerRS.
  store::Array1<double, 1, 9> FieldingRunsByPosition{};
};

CardState& Cards();

// Back to the state at start-up (tests).
void ResetCardState();

}  // namespace zephra::gamescreen
