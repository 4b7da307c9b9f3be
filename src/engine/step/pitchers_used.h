#pragma once

namespace zephra::engine {

// Each side's pitchers in the order they pitched: until a second one is
// recorded the first entry follows the pitcher on the mound; a new pitcher
// on the mound is added after the last.
void RegisterPitchersUsed();

}  // namespace zephra::engine
