#pragma once

#include "engine/game/fixed_line.h"
#include "engine/game/game_counts.h"
#include "store/records/indexed_array.h"

namespace zephra::engine {

inline constexpr int kScoresheetColumns = 40;
using ScoresheetCell = FixedLine<30>;

// The scorebook of the game: each side's column of the current turn through
// the order, and the notation of every batting spot's turn in each column.
struct Scoresheet {
  PerSide<int> ScoresheetColumn{};
  store::Array2<store::Array1<ScoresheetCell, 1, kScoresheetColumns>, 1, 2, 1, 9> ScoresheetCells{};

  // The cell of a side's spot in its current column; nullptr outside the sheet.
  ScoresheetCell* CurrentCell(int side, int spot) {
    const int column = side >= 1 && side <= 2 ? ScoresheetColumn[side] : 0;
    if (spot < 1 || spot > 9 || column < 1 || column > kScoresheetColumns) return nullptr;
    return &ScoresheetCells(side, spot)[column];
  }
};

}  // namespace zephra::engine
