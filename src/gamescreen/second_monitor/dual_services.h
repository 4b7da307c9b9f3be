#pragma once

#include <string>
#include <vector>

// What the second screen reads of the areas above the game screen: the box
// score and at-bat log of the game so far, the standings, and a playoff
// game's own lines. Start-up fills the table (shell::InstallServices); until
// then each entry gives nothing.
namespace zephra::gamescreen {

struct DualServices {
  // entries: 5
  // The text box score of the game so far, built but not written.
  std::vector<std::string> (*TextBoxScoreLines)() = [] { return std::vector<std::string>{}; };
  // The same written to the report file.
  void (*WriteTextBoxScore)() = [] {};
  std::string (*AtBatLogText)() = [] { return std::string(); };
  // The standings of every division written to an emptied report file.
  void (*WriteStandings)() = [] {};
  // In a playoff game: stat set 3 becomes each player's line in this game.
  void (*ComputeGameStatLines)() = [] {};
};

DualServices& DualServiceTable();

}  // namespace zephra::gamescreen
