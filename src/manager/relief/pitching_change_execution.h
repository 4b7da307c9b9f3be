#pragma once

#include <string>

// Carries out the pitching change the judgement ordered: when the computer
// may change this side's pitcher, has the reliever chosen and brought in;
// a change made on the screen is announced in the play-by-play, told to a
// person at bat when the set-up asks for it, marked for the internet peer
// and repainted. Leaves `CurrentSide` at the fielding side.
namespace zephra::manager {

void CarryOutPitchingChange();

// The play-by-play of a new pitcher of `side`: "<first> <last> is now
// pitching for <city>" and, outside playoff and exhibition games for a man
// who has not pitched in this game, his appearance of the season. Returns
// the first line.
std::string TellNewPitcher(int side, int slot);

}  // namespace zephra::manager
