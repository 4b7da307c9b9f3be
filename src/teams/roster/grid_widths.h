#pragma once

// Column widths of the roster grid: designed in twips for a font whose
// digits are 90 twips wide, drawn in pixels for the font the grid has.
namespace zephra::teams {

inline constexpr double kDesignDigitTwips = 90.0;

// Pixels of a column designed `twips` wide, for a grid font whose digits are
// `digitPixels` wide and whose cells take `extraMarginPixels` more padding
// than the design grid's. The width follows the digits, not the point size,
// since fonts of one size differ in width. 0 (hidden) and negative (stretch)
// widths are returned as they are; halves round to even.
int GridColumnPixels(int twips, double digitPixels, int extraMarginPixels);

}  // namespace zephra::teams
