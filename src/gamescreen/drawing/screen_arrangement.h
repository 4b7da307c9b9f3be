#pragma once

// Sizing and placing the game window's controls for its layout: the
// three-quarter screen (`DiamondSize` 0), in which the park picture covers
// 0.71 of the window and the boxes stand beside and below it, and the full
// screen (1), in which the park fills the window and the boxes float over
// it. Sizes scale with the window: s = height / 10800, t = width / 14400.
// Each does nothing while a quick zoom runs.
namespace zephra::gamescreen {

void ArrangeGameScreen();
void ArrangeThreeQuarterScreen();
void ArrangeFullScreen();

// The lineup boxes as the layout shows them: both beside the three-quarter
// park, by the full-screen lineup choice over the full-screen park.
void ShowLineupBoxesForLayout();

}  // namespace zephra::gamescreen
