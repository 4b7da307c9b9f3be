#pragma once

// The last steps every Negro league club gets, as its season is built and
// as its hands are corrected: split estimates, the computer manager's
// defaults, and saved lineups 1 and 6 from the computer's lineup builder.
namespace zephra::tools::data {

// The club `team`, loaded into side 1: each rostered player active with his
// splits estimated; no lineup chosen against particular pitchers; default
// batting orders, depth chart, platoons, profile and manager tables; saved
// lineup 1 against a left-handed starter and 6 against a right-hander, the
// pitcher's spot left out. The caller saves the club.
void FinishNegroTeam(int team);

}  // namespace zephra::tools::data
