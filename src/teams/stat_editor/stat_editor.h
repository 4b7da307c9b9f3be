#pragma once

#include <array>
#include <string>
#include <string_view>

#include "teams/stat_editor/stat_editor_boxes.h"

// The player statistics editor's core: one roster player's statistics of
// one stat set in the editor's boxes, the rules that divide a total typed
// between the two hands, the average labels, saving the boxes into his
// records, the statistics made up from attributes and the playing-time
// adjustment. Only Save writes the player's records; the caller saves his
// team.
namespace zephra::teams {

// The choices of the frame that makes up statistics from attributes. List
// choices are entry numbers; the games, average and ERA lists are read as
// their texts.
struct AttributeChoices {
  std::string BattingGames = "150";
  int BattingStarter = 4;  // "Never", "20%", "40%", "60%", "80%", "100%"
  std::string BattingAverage = ".260";
  std::array<int, 4> BattingAttributes{3, 3, 3, 3};  // "Power", "Speed", "Walks", "Strikeouts"; 3 is "Average"
  int PitchingGames = -1;  // no entry chosen
  int PitchingRole = 4;    // "Starter" .. "Closer"
  std::string PitchingERA = "4.50";
  std::array<int, 2> PitchingAttributes{3, 3};  // "Walks", "Strikeouts"
  std::array<int, 3> Positions{};               // 0 none, else the position 1..9
  std::array<int, 3> Ranges{5, 5, 5};
};

class StatEditor {
 public:
  // Fills every box, label and preset from the player at `side` and `slot`
  // for stat set 1 (real) or 2 (replay).
  void DisplayPlayer(int side, int slot, int statSet);

  // A text put into a box, with the box's change rule: a batting or
  // pitching total is divided between the hands, a vs-left box sets the
  // vs-right box to the rest. Unknown names change nothing.
  void SetBox(std::string_view control, std::string_view text);
  void UpdateAverageLabels();

  // Checks every box and, when all pass, writes them into the player.
  // False after a refusal (its message shown) with nothing written.
  bool Save();

  // The three generators of the attribute frame and the adjustment by
  // `ProjectionText` percent (`increase` for "+"). False after a refusal
  // (its message shown) with the boxes unchanged.
  bool CreateBattingStats();
  bool CreatePitchingStats();
  bool CreateFieldingStats();
  bool AdjustRealStats(bool increase);

  StatEditorBoxes Boxes;
  AttributeChoices Choices;
  std::string ProjectionText = "10";
  std::string Caption, StatTypeLabel;
  std::string BattingAvgLabel, PitchingAvgLabel, PitchingERALabel;
  // The steal boxes and their labels show for the replay set only; the two
  // tool frames work for the real set only.
  bool StealsShown = false;
  bool ToolsEnabled = false;
  int StatSet() const { return statSet_; }

 private:
  void BattingTotalChanged(int row);
  void PitchingTotalChanged(int row);
  void VsLeftChanged(bool pitching, int row);
  void SetPresets();
  void SetTotal(bool pitching, int row, double value);

  int side_ = 1, slot_ = 1, statSet_ = 1;
};

// A number written into a box: plain decimals, no blanks (12, 548.25).
std::string BoxText(double value);

}  // namespace zephra::teams
