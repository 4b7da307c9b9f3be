#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// The pitching views of the roster grid: "Pitchers", "Pitch L/R", "Pitch
// Real/Rep", "Manage Pitchers" and "Career Pitching".
namespace zephra::teams {

struct RosterGridTable;

bool IsPitchingViewTab(int tab);
void FillPitchingHeadings(int tab, RosterGridTable& grid);
// Columns 3 and up of the row of `PlayerSlot` on `CurrentSide`.
void FillPitchingRow(int tab, std::vector<std::string>& row);

// The "Manage Pitchers" cells of one pitcher's settings.
std::string StartRoleText(const store::PlayerRecord& p);
std::string CloserText(const store::PlayerRecord& p);
std::string SetupText(const store::PlayerRecord& p);
std::string MiscRolesText(const store::PlayerRecord& p);
std::string ReliefInningsText(const store::PlayerRecord& p);
std::string PullEarnedRunsText(const store::PlayerRecord& p);
std::string PullPinchHitText(const store::PlayerRecord& p);
std::string OtherPullsText(const store::PlayerRecord& p);

}  // namespace zephra::teams
