#pragma once

#include "shell/news/all_time_leaders.h"

// The careers of the league's players from the current encyclopedia's career
// file, and the all-time leader lists of its career table. The file is read
// again only when it changes and the table is worked out again only when the
// file or the league's players change, so a view can ask on every paint.
namespace zephra::shell {

// `BBMAIN.LoadCareerTot`: when the league shows career statistics, each
// league player's career into CareerTotals, and his replay season into that
// career of the career table unless the career already counts the season;
// marks the totals loaded either way.
void LoadCareerTot();

// `AllTimeLeaders`: the lists of the career table as LoadCareerTot last left
// it, with `listSize` entries (at least 5); empty lists while the league
// shows no career statistics.
const AllTimeLeaderLists& AllTimeLeaders(int listSize);

}  // namespace zephra::shell
