#pragma once

#include <string_view>

namespace zephra::engine {

// A hit entered by hand: one summary line (the batter's name and `verb`,
// " doubled"), then every runner and the batter taken to the final base
// typed for him, the outs with their typed credits, and the errors noted.
void ResolveEnteredHit(std::string_view verb);

}  // namespace zephra::engine
