#pragma once

#include <string>

namespace zephra::test {

// One line of what both machines must agree on after a play: the inning,
// the count and the outs, the score and the line score, both lineups and
// fielders, the runners, the pitchers used and their pitch counts.
std::string GameDigest();

}  // namespace zephra::test
