#pragma once

namespace zephra::store {

// Flags of the opening screen that the loaders and savers clear.
struct ScreenState {
  bool RefreshBlocked = false;  // the opening screen holds off its repaint
  bool RefreshSkipOnce = false;  // the next repaint of the opening screen is skipped
  bool ShowTeamYears = false;    // clubs of different seasons are named with their year
};

ScreenState& Screen();

}  // namespace zephra::store
