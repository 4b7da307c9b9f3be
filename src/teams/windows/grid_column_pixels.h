#pragma once

class QTableView;

namespace zephra::teams {

// Pixels of a roster grid column designed `twips` wide, for the font and
// cell padding `grid` has (0 hidden, negative stretch, as designed).
int GridColumnPixels(const QTableView& grid, int twips);

// The cell padding `grid` draws on both sides of a text, in pixels.
int GridCellMargins(const QTableView& grid);

}  // namespace zephra::teams
