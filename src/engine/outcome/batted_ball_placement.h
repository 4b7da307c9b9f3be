#pragma once

namespace zephra::engine {

// Places a ball in play: the fielder who handles it (`FielderPosition`),
// where it goes (`HitLocation`), how deep (`HitDepth`) and its distance
// class (`HitDepthDetail`). For a hit the caller has chosen the fielder.
// A manually entered play keeps the user's fielder and location.
void ChooseBattedBallPlacement();

}  // namespace zephra::engine
