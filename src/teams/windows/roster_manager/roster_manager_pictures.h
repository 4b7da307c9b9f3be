#pragma once

class QLabel;

namespace zephra::teams {

// `DisplayDepthChartImage`: the picture of a depth chart's first choice.
void ShowDepthChartPicture(QLabel* picture, int side, int slot);
// `DisplayRotationImage`: the picture of a rotation place, with the
// player's name as its tool tip.
void ShowRotationPicture(QLabel* picture, int side, int slot);

}  // namespace zephra::teams
