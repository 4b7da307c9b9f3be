#pragma once

// The roster screen's "Reports" and "Manager" menus: the roster and lineup
// reports, the roster CSV, the manager file's export and import, and the
// windows of later steps.
namespace zephra::teams {

class BBROSTER;

void AddRosterReportMenus(BBROSTER& window);

}  // namespace zephra::teams
