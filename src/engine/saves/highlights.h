#pragma once

namespace zephra::engine {

// Appends the current play to the league's highlights.
void SaveHighlight();

}  // namespace zephra::engine
