#pragma once

#include <string>
#include <vector>

// `DisplayBattingRealVsComp` and `DisplayPitchingRealVsComp`: each player's
// real season above the replay's, in roster-slot order.
namespace zephra::reports {

// For team `CurrentTeam` in side 1. Nothing but the title when the league
// hides real statistics. `pitcherBatting` is "Include Pitcher Batting".
void DisplayBattingRealVsComp(bool pitcherBatting, std::vector<std::string>& out);
void DisplayPitchingRealVsComp(std::vector<std::string>& out);

}  // namespace zephra::reports
