#pragma once

namespace zephra::engine {

// Copies the developer's forced-result panel into the current play: the
// result, the fielder, the location, the depth, and a double's kind. Empty
// or out-of-range entries change nothing.
void ApplyForcedResult();

// The single-box window's result, while its box is not empty.
void ApplyAltForcedResult();

}  // namespace zephra::engine
