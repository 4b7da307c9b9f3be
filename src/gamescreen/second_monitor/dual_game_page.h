#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the second screen's game page shows, built from the game in
// progress on every refresh: the line score and count line, and per side
// its column (title, lineup, bench and bullpen grids), its badge, its
// current player's box and photo. The window only copies it onto controls.
namespace zephra::gamescreen {

// A grid: row 0 holds the headings; widths are shares of the grid's width.
struct DualGrid {
  std::vector<double> Widths;
  std::vector<std::vector<std::string>> Cells;
  // The roster slot each row acts on (bench and bullpen); 0 for row 0.
  std::vector<int> Slots;
  std::int32_t FixedFore = 0;
  std::int32_t FixedBack = 0xFFFFFF;
};

struct DualPlayerBox {
  bool Shown = false;
  std::string Title;
  std::string Tip;
  std::string Rating;
  std::int32_t Fore = 0;
  std::int32_t Back = 0xFFFFFF;
  DualGrid Grid;
};

struct DualSide {
  std::string Title;
  std::int32_t TitleFore = 0;
  std::int32_t TitleBack = 0xFFFFFF;
  std::int32_t ShapeBorder = 0;
  DualGrid Lineup;
  DualGrid Bench;
  DualGrid Bullpen;
  std::string Abbreviation;
  DualPlayerBox Box;
  std::optional<std::filesystem::path> Photo;
};

struct DualGamePage {
  DualGrid LineScore;
  std::string CountLine;
  std::int32_t ScoreFore = 0;
  std::int32_t ScoreBack = 0;
  std::array<DualSide, 3> Sides;  // 1 visitors, 2 home
};

// The whole page; the shared cursors are as they were before.
DualGamePage BuildDualGamePage();

// The parts of the page, each for one side.
DualGrid DualLineupGrid(int side);
DualGrid DualBenchGrid(int side);
DualGrid DualBullpenGrid(int side);
DualPlayerBox DualBatterBox(int side);
DualPlayerBox DualPitcherBox(int side);
DualGrid DualLineScore();

}  // namespace zephra::gamescreen
