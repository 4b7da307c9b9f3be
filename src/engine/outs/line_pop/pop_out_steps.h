#pragma once

#include <string_view>

// The steps of ResolvePopOut, in the files of their themes. They share the
// play's state.
namespace zephra::engine {

// Where the pop-up went: the catcher's direction, or for an outfielder's
// catch the spot on the infield it came down.
std::string_view PopUpDirection();

// The current park's foul-territory rating, 1..5 (3 when no park is set).
int PopUpFoulTerritory();

// The catch: in foul ground with a chase and maybe a reach into the stands,
// near the lines or behind the plate, or on the infield with the fielders
// calling for it. Returns false when a run forced home ended the game.
bool TellPopUpCatch();

}  // namespace zephra::engine
