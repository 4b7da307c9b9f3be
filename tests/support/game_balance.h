#pragma once

#include <string>
#include <vector>

namespace zephra::test {

// The books of the game just played (the game state and the players' game
// lines, stat set 3) checked against each other, side by side: runs by the
// line score, by the batters and by the opposing pitchers; hits by the
// batters and by the opposing pitchers; the fielders' putouts against the
// outs their pitchers recorded; earned runs within runs, for each pitcher
// and the side; and plate appearances against runs, runners left on base
// and the opponents' putouts. Each check that fails is one line naming the
// side and both figures; none when the books balance.
std::vector<std::string> GameBalanceFaults();

}  // namespace zephra::test
