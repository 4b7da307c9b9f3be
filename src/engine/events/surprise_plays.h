#pragma once

namespace zephra::engine {

// At 0-0 with no bunt on, now and then an infielder hides the ball and a
// runner falls for it ("HIDDEN") or not ("HIDDEN-FAILED").
void DrawHiddenBallTrick();

// Now and then the catcher throws behind a runner ("CATCHERPICKOFF"), more
// often with a strong arm in a close game, rarely at a fast runner on
// second or third.
void DrawCatcherPickoff();

// Now and then the pitch hits the catcher ("CATCHER-DINGED").
void DrawCatcherDinged();

}  // namespace zephra::engine
