#pragma once

#include "reports/encyclopedia/grids/season_search.h"

// The career list of the encyclopedia window's player tab.
namespace zephra::reports {

inline constexpr int kMaxFoundCareers = 14000;

// `CareerDisplay`: the careers of the current encyclopedia's career file
// that pass the filter, in `search.Grid`, in the batting, pitching or
// fielding layout (a row per position played); any other report choice
// shows the batting layout. Careers summed from playoff copies are listed
// under "Playoffs" only. The careers read stay in `CareerTable`.
void CareerDisplay(EncyclopediaSearch& search, EncyclopediaBoxes& boxes);

}  // namespace zephra::reports
