#pragma once

// The throws behind a runner: the pitcher's pickoff throw with its two
// other outcomes, the pitchout on which nobody ran, and the catcher's throw
// after the pitch.
namespace zephra::engine {

// "PICKOFF": the pitcher throws over; the runner is picked off (caught
// stealing when he was going or breaks), gets back, or the throw is wild.
void ResolvePickoffAttempt();

// The throw over and the runner getting back, now and then a blown call.
void DescribePickoffSafe();

// The wild throw over: every runner moves up, the error and the notation.
void PickoffThrowingError();

// A pitchout with no runner going: told, and counted as a ball by the step.
void ResolvePitchout();

// "CATCHERPICKOFF": the catcher throws behind the runner on the base the
// draw chose.
void ResolveCatcherPickoff();

}  // namespace zephra::engine
