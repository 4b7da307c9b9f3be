#pragma once

namespace zephra::store {

// Flags of the opening screen that the loaders and savers clear.
struct ScreenState {
  bool RefreshBlocked = false;  // the opening screen holds off its repaint
};

ScreenState& Screen();

}  // namespace zephra::store
