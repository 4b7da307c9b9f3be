#pragma once

namespace zephra::postgame {

// Now and then a player who took part in the game turns out hurt after it:
// the draws pick one candidate; when he is hurt for more than a day his
// return date is stored, the game's injury notes name him and a line goes
// to the league's injury history.
void DrawPostGameInjury();

}  // namespace zephra::postgame
