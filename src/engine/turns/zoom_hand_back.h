#pragma once

#include "game/parts/codes.h"

namespace zephra::engine {

// The managers a quick zoom started from the game window puts back the
// moment it stops, so the play box's next turn is the person's again.
struct ZoomHandBack {
  bool Pending = false;
  game::ManagerType Visitors = game::ManagerType::Human;
  game::ManagerType Home = game::ManagerType::Human;
};

ZoomHandBack& ZoomManagers();

}  // namespace zephra::engine
