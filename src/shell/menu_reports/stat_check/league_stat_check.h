#pragma once

// The League Stat Check, developer mode's calibration report: the replayed
// league's totals and rates beside the real season's.
namespace zephra::shell {

// The whole run of the main window's hidden Alt-L button: nothing at all
// without the developer folder; otherwise one pass over the player files,
// the report into "ZVQ.txt", shown by the report pipeline.
void LeagueStatCheck();

}  // namespace zephra::shell
