#pragma once

// How far the home run went: from the wall it cleared, the batter's power
// and how deep the ball was hit. Sets the play's distance and the blast
// level the animation reads.
namespace zephra::engine {

void ComputeHomeRunDistance();

// The blast level never goes past this.
inline constexpr int kMaxBlastLevel = 3;

}  // namespace zephra::engine
