#pragma once

#include <array>
#include <string>
#include <vector>

// The quick bullpen's lists: the side's relievers in two grids by the hand
// they throw with, one row of cells each; the other side's bench; both
// batting orders; and the key batter's panel.
namespace zephra::manager::dialogs {

// 32 cells with the play-percentage matchup, 30 with the averages.
using BullpenRow = std::vector<std::string>;

struct BullpenGrids {
  std::array<std::vector<int>, 3> Slots;  // [1] left-handed, [2] right-handed
  std::array<std::vector<BullpenRow>, 3> Rows;
  std::array<std::string, 3> Titles;      // "Left Handed", "Right Handed"
  BullpenRow Headers;                     // the same for both grids but column 2
};

// `analysisType` 0 play percentages, 1 averages; `keyBatter` the opposing
// side's roster slot every matchup is projected against.
BullpenGrids DisplayBullpen(int side, int keyBatter, bool starters, int analysisType);

// The relievers of `side` that grid `hand` (1 left, 2 right) lists.
std::vector<int> Relievers(int side, bool starters, int hand);

struct BenchEntry {
  int Slot = 0;
  std::string Text;
};
// The bench of the side facing `side`'s pitchers.
std::vector<BenchEntry> DisplayBenchList(int side);

// Nine rows of `side`'s batting order: ">" for the batter due, his bats
// letter, third name and position.
std::vector<std::string> LineupRows(int side);
// "<city> pitcher batting 2nd next inning" or empty.
std::string PitcherSpotText(int side);

struct KeyBatterPanel {
  std::string Frame;                          // "first last - city"
  std::string VsPitcher;                      // "last Vs pitcher's last"
  std::array<std::array<std::string, 5>, 4> Lines;  // name, vs Lefty, vs Righty, Total
  std::vector<std::string> MatchupHeaders;
  std::vector<std::string> MatchupCells;
};
// The key batter of the side facing `side` against `side`'s pitcher.
KeyBatterPanel DisplayKeyBatter(int side, int keyBatter, int analysisType);

}  // namespace zephra::manager::dialogs
