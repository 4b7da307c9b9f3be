#pragma once

#include <string>

// The game window's quick zoom: the computer manages both sides until the
// chosen point of the game, nothing drawn on the way.
namespace zephra::engine {

// The target code of zoom entry 1..31 (entry 9, the game's end, has
// none): "1".."8" the end of that inning, "301"/"302" a side coming to
// bat, "401"/"402" a side's runner in scoring position, "101".."109" and
// "201".."209" the visitors' or home batter of that spot.
std::string ZoomTargetFor(int entry);

enum class ZoomEnd {
  Refused,   // the internet remote may not zoom: told
  Stopped,   // the target or a pause was reached: "Zoom Complete!" told
  GameOver,  // the game ended on the way
};

// Runs the zoom of entry 1..31 to its end and hands the sides back to their
// managers. Outside exhibitions the game is then saved: the inning's
// snapshot at an inning's first pitch, and the current play.
ZoomEnd QuickZoom(int entry);

// After a zoom that stopped short of the game's end the out-of-town
// scoreboard is filled again when the league keeps the ticker; never in an
// exhibition nor on the internet remote, which may not zoom.
bool ZoomFillsTicker();

}  // namespace zephra::engine
