#pragma once

#include <string>

namespace zephra::test {

// The current game's line score: runs by inning ("x" for a home half not
// played), then runs, hits and errors, one line a side.
std::string LineScore();

}  // namespace zephra::test
