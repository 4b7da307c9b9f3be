#pragma once

// The cells of the manager grids: a click with a picked player gives him
// the cell's place, taking it from whoever held it; the right button
// empties a bullpen or depth cell. Rows and columns are the grid's own, row 0
// being the headings where a grid has them. Each acts on the side's slots.
namespace zephra::teams {

enum class MouseButton { Left, Right };
enum class BullpenGrid { Closer, Setup, Misc };

// Whether the cell changed a setting (the panels are painted again) and
// whether the pick survives that paint, so the same player can be placed
// again.
struct CellResult {
  bool Changed = false;
  bool KeepPick = false;
};

// Rows 0..6: rotation place 14 - row, spot-starter place 7 - row. A player
// set not to start is warned about and placed anyway.
CellResult ClickRotationGrid(int side, int pickedSlot, int row, int column);
CellResult ClickSpotGrid(int side, int pickedSlot, int row, int column);

// Columns 1 and 3 (against left / right, or long relief / mop-up), rows
// 1..5 giving rank 6 - row. A player set not to pitch in relief is warned
// about and placed anyway.
CellResult MouseDownBullpenGrid(int side, BullpenGrid grid, int pickedSlot, int row, int column,
                                MouseButton button);

// Columns 1 (against left-handers) and 4 (against right-handers), rows 1..7
// giving rank 8 - row at position 2..10.
CellResult MouseDownDepthGrid(int side, int position, int pickedSlot, int row, int column, MouseButton button);

// Columns 1 and 3 (against left / right), rows 1..15 giving rank 16 - row.
CellResult ClickPinchGrid(int side, int pickedSlot, int row, int column);

}  // namespace zephra::teams
