#pragma once

#include <string>
#include <vector>

// The top 20 of the career categories of the current encyclopedia.
namespace zephra::shell {

// `ViewPrintAllTimeLeaders`'s text: the career lists worked out again
// (`LoadCareerTot`), batting three categories to a block with "*" after an
// active player's name, then pitching.
std::vector<std::string> AllTimeLeadersLines();

// "Players" > "All-Time Leaders": refused unless the league rules show
// career statistics and the encyclopedia's career file holds careers.
void AllTimeLeadersClick();

}  // namespace zephra::shell
