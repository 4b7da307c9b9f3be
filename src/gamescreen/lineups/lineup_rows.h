#pragma once

#include <string>

// The texts of the lineup panels' rows and headers, by the lineup display
// mode: 0 "Real Stats", 1 "Replay Stats", 2 "Real Averages", 3 "Real Vs Opp
// Pitch Side", 4 "Game Stats", 5 "Game Summary", 6 "Name Only (Full Screen)",
// 7 "Name + Real Avg (Full Screen)", 8 "Name + Real OPS (Full Screen)",
// 9 "Name + Real RC27 (Full Screen)". Hands are 1 left, 2 right.
namespace zephra::gamescreen {

// Padded with blanks, or cut, to `width`.
std::string Fit(std::string_view text, std::size_t width);
// Right-aligned in `width`: the last `width` characters of blanks and the text.
std::string RightIn(std::string_view text, std::size_t width);

struct RowContext {
  int Side = 1;
  int Mode = 0;
  bool FullScreen = false;
  bool HideRealStats = false;
  bool EstimatedPitchCounts = false;
  bool Exhibition = false;
  int BatterSplitHand = 2;   // the other side's pitcher's hand
  int BullpenSplitHand = 2;  // the hand the other side's batter now due hits from
};

// A playoff batting average as the game's counts column shows it: "1.000"
// from 1, else a blank and three decimals (" .000" also without an at-bat).
std::string PlayoffAverageText(int hits, int atBats);

std::string BattingOrderHeader(const RowContext& row);
// The player at batting spot `spot` (1..9).
std::string BatterRow(const RowContext& row, int spot, int slot);
// Row 10: the side's pitcher.
std::string PitcherRow(const RowContext& row, int slot);

std::string BenchHeader(const RowContext& row);
std::string BenchRow(const RowContext& row, int slot);
std::string BullpenHeader(const RowContext& row);
std::string BullpenRow(const RowContext& row, int slot);

}  // namespace zephra::gamescreen
