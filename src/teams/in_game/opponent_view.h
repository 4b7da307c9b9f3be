#pragma once

#include <string>
#include <vector>

// "View Opponent" and the opponent's lineup frame of the roster screen.
namespace zephra::teams {

enum class OpponentSwitch {
  Refused,   // a beep, or the person kept the side under a limit question
  SideOnly,  // the side changed, but the screen stays as it was drawn
  Shown,     // the side and its team changed: the whole screen redraws
};

// Before the game starts the side's roster and pitcher limits are asked
// about; then `CurrentSide` turns to the other side.
OpponentSwitch ViewOpponentCommand();

// The frame's caption: the other side's city + " Lineup"; and its rows
// " 1 R Smith CF", an empty spot only its number.
std::string OpponentLineupCaption();
std::vector<std::string> OpponentLineupRows();

// "   Opponent Is Ready!   " shows while an internet game is loaded and not
// under way, once the peer has reported its lineup complete.
bool OpponentReadyShown();

}  // namespace zephra::teams
