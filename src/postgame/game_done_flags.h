#pragma once

namespace zephra::postgame {

// True while the game-done window shows a box-score report.
bool BoxScoreShowing();

}  // namespace zephra::postgame
