#pragma once

namespace zephra::season {

// Before a later game of a double header: when today's first game of the
// same pair of teams was played, its weather is read from its box score
// for the second game to follow (`DoubleHeader`); otherwise nothing is found.
void ReadFirstGameOfDoubleHeader(int game);

}  // namespace zephra::season
