#include "game/helpers/game_flags.h"

#include <string_view>

#include "game/state.h"

namespace zephra::game {

bool Computer(int side) { return Game().SideManagerType[side] == ManagerType::Computer; }

bool Human(int side) { return Game().SideManagerType[side] == ManagerType::Human; }

bool Zooming() { return !(Game().ZoomTarget == std::string_view("N")); }

}  // namespace zephra::game
