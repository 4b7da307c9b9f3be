#pragma once

#include <functional>

namespace zephra::reports {

// The team load the reports run for each team they read (loading::LoadTeam
// of team `team` into side `side`), handed down by the window that asks.
using TeamLoader = std::function<void(int team, int side)>;

}  // namespace zephra::reports
