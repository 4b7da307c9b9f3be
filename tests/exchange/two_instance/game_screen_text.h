#pragma once

#include <string>
#include <vector>

namespace zephra::test {

// What the game window shows of the players at the end of the game, one
// line a label: each side's lineup card as its batting order, its bench
// and its bullpen (each list the person's click on its footer shows, the
// list shown before put back), then the fielders' name and number labels as a refresh draws them.
std::vector<std::string> GameScreenText();

// The report just written (the final box score), one line a line.
std::vector<std::string> ReportText();

}  // namespace zephra::test
