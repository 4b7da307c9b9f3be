#pragma once

namespace zephra::shell {

// True while the opening screen's news (or autoplay) has refreshed the
// league since a game was last started from the menus.
bool NewsRefreshed();

}  // namespace zephra::shell
