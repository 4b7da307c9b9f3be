#pragma once

#include <cstdint>

namespace zephra::store {

// `FormBackColor`: the pale cream of the program's lists and choice boxes,
// RGB(245, 246, 219) as 0x00BBGGRR.
inline constexpr std::int32_t kFormBackColor = 0x00DBF6F5;

// Flags of the opening screen that the loaders and savers clear.
struct ScreenState {
  bool RefreshBlocked = false;  // the opening screen holds off its repaint
  bool RefreshSkipOnce = false;  // the next repaint of the opening screen is skipped
  bool ShowTeamYears = false;    // clubs of different seasons are named with their year
};

ScreenState& Screen();

}  // namespace zephra::store
