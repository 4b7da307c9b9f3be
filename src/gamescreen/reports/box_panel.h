#pragma once

#include <string>
#include <vector>

// The game window's box panel `BoxPicture`: report text in a fixed-width
// font over the game, with its "Hide" button `HideBoxPictureCommand`.
namespace zephra::gamescreen {

// The report file "ZVQ.txt" of the league folder: written whole, read as
// lines without their line ends.
void WriteReportText(const std::vector<std::string>& lines);
std::vector<std::string> ReportText();

// Places the panel at the window's top, `heightShare` of its height, 0.95
// of its width; cleared, shown and in front.
void PrepareBoxPanel(double heightShare);

// Prints the report file on the panel, each line after one blank, and puts
// the "Hide" button at its bottom: centred, or at its right.
void ShowReportOnBoxPanel(bool centredHide);

void HideBoxPanel();

// The scoreboard's box-score panel text from the compact text box score:
// every line, each followed by a blank, up to the first blank line after
// the second pitching heading (a line ending in "ERA").
std::string CompactBoxPanelText(const std::vector<std::string>& lines);

// The panel over the scoreboard, showing `text`; the "Hide" button centred
// at its bottom.
void ShowScoreboardBoxPanel(const std::string& text);

}  // namespace zephra::gamescreen
