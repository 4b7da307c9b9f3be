#pragma once

// The roster screen's "Reports" and "Manager" menus: the roster and lineup
// reports, the roster CSV, the manager file's export, import and mail, and
// the roster analysis, matchup, team-versus-team and player-card windows.
namespace zephra::teams {

class BBROSTER;

void AddRosterReportMenus(BBROSTER& window);

}  // namespace zephra::teams
