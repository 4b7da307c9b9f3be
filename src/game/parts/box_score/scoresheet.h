#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The box score keeps 14 columns of 20-character cells per side and roster slot.
inline constexpr int kScoresheetColumns = 14;
inline constexpr int kScoresheetCellWidth = 20;
using ScoresheetCell = FixedLine<kScoresheetCellWidth>;
using PitcherNote = FixedLine<6>;

// The scoresheet of the game: per side, column and roster slot one cell
// with the scorebook notation of the player's plate appearance.
struct Scoresheet {
  store::Array1<int, 1, 2> ScoresheetColumn{1, 1};  // each side's current column
  store::Array2<store::Array1<ScoresheetCell, 1, 100>, 1, 2, 1, kScoresheetColumns> ScoresheetCells{};
  // (side, pitcher's slot): "AB" column "-" spot of the first batter he faced
  // and of the last one before he was replaced ("End" when he finished).
  store::Array2<PitcherNote, 1, 2, 1, 100> PitcherEntryNote{};
  store::Array2<PitcherNote, 1, 2, 1, 100> PitcherExitNote{};
  // The batter's cell after the play, as the game update carries it to the
  // remote side of an internet game.
  int LastCellColumn = 0;
  int LastCellSide = 0;
  int LastCellBatter = 0;
  ScoresheetCell LastCellText;
};

// The current batter's cell in the batting side's current column; null when
// the side, column or slot lies outside the sheet.
ScoresheetCell* CurrentBatterCell();

// Drops the cell's trailing blanks, then appends the notation.
void AppendAfterTrim(ScoresheetCell& cell, std::string_view notation);

}  // namespace zephra::game
