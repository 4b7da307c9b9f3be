#pragma once

#include <array>
#include <string>
#include <vector>

// The quick pinch hitter's lists: the batting side's bench in three grids
// by batting hand against a key pitcher of the side in the field, that
// pitcher's bullpen to pick the key pitcher from, and the two frames of the
// batter due and the key pitcher.
namespace zephra::manager::dialogs {

struct ReliefLine {
  int Slot = 0;
  std::string Text;  // ">L Smith           3.45"
};
// Row 0 the pitcher now in, then the side's available relievers, lowest
// earned run average first.
std::vector<ReliefLine> PinchHitBullpen(int fieldingSide);

// Whether `slot` of the batting side may pinch hit now.
bool PinchHitCandidate(int side, int slot, bool includePitchers);

struct PinchHitGrid {
  std::vector<std::string> Headers;
  std::vector<int> Widths;  // twips for a grid 15765 twips wide
  std::vector<std::vector<std::string>> Rows;  // column 0 the roster slot
};
// [1] left-handed, [2] right-handed, [3] switch hitters. `analysisType`
// 0 play percentages, 1 averages.
std::array<PinchHitGrid, 4> DisplayPinchHitters(int side, int keyPitcher, bool includePitchers, int analysisType);

struct SplitPanel {
  std::string Frame;  // "first last (B)"
  std::array<std::array<std::string, 5>, 4> Lines;  // headings, vs Lefty, vs Righty, Total
};
// The batter due of the batting side and his projection against the key
// pitcher.
struct PinchBatterPanel {
  SplitPanel Splits;
  int Batter = 0;
  std::string VsKeyPitcher;  // "Vs last"
  std::vector<std::string> MatchupHeaders;
  std::vector<std::string> MatchupCells;
};
PinchBatterPanel DisplayPinchBatter(int side, int keyPitcher, int analysisType);
// The opponents' lines against the key pitcher of the side in the field.
SplitPanel DisplayKeyPitcher(int fieldingSide, int keyPitcher);

}  // namespace zephra::manager::dialogs
