#pragma once

#include "shell/news/all_time_leaders.h"
#include "shell/snapshot/panel_model.h"

// The right half's "All-Time" view: the career encyclopedia's leaders, ten
// batting categories in two columns and five pitching ones in a third.
namespace zephra::shell {

// The view as the view list runs it: the career table brought up to date
// and the lists of the view's size painted.
void DisplaySnapShotAllTime(SnapshotPanel& panel, int statSet, int leagueChoice);

// `BBMAIN.DisplayAllTime`: the two headings, and with career statistics
// shown every listed entry of `lists` under its category. The labels link
// to nothing.
void DisplayAllTime(SnapshotPanel& panel, const AllTimeLeaderLists& lists);

// An entry's value as its category shows it.
std::string AllTimeValueText(int list, double value);

}  // namespace zephra::shell
