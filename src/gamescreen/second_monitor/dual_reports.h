#pragma once

#include <string>
#include <vector>

// The report tabs of the second screen: the box score and at-bat log of the
// game so far, the standings and the league's batting and pitching leaders.
namespace zephra::gamescreen {

enum class DualTab { Game = 0, Box, Scoresheet, Standings, BattingLeaders, PitchingLeaders };
inline constexpr int kDualTabs = 6;
// The tabs' captions; the last begins with a blank.
const char* DualTabCaption(int tab);

// The report of tab 1..5 as its grid shows it: each line after a blank (two
// for the standings). The report file gets the report's text too, written
// only when it changed or another report has replaced it. The leaders are
// ranked again only after the opening screen's tables changed. The game
// stays in progress.
std::vector<std::string> DualReportLines(DualTab tab);

// Forgets what was written and ranked, for a new game or a test.
void ResetDualReports();

}  // namespace zephra::gamescreen
