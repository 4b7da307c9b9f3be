/*
 * Locates the current batter's scoresheet cell from the running game's state and adds notation to
 * a cell.
 */
#include "game/parts/box_score/scoresheet.h"

#include "game/state.h"
#include "platform/text_helpers.h"

namespace zephra::game {

ScoresheetCell* CurrentBatterCell() {
  GameState& g = Game();
  const int side = g.Counts.BattingSide;
  const int slot = g.Counts.CurrentBatter;
  if (side < 1 || side > 2 || slot < 1 || slot > 100) return nullptr;
  // The side must be checked before this read, because ScoresheetColumn has entries for 1 and 2
  // only.
  const int column = g.Sheet.ScoresheetColumn[side];
  if (column < 1 || column > kScoresheetColumns) return nullptr;
  return &g.Sheet.ScoresheetCells(side, column)[slot];
}

void AppendAfterTrim(ScoresheetCell& cell, std::string_view notation) {
  ScoresheetCell trimmed(platform::RightTrimmed(cell.View()));
  trimmed += notation;
  cell = trimmed;
}

}  // namespace zephra::game
