#pragma once

#include <string_view>

#include "game/parts/codes.h"

// The steps the opening of a fly ball is told in, in the order
// DescribeFlyBallStart runs them. Each works on the play being told and
// makes the draws its conditions name whenever it runs.
namespace zephra::narration {

// The three lengths the wording goes by; a fly told without a depth is
// worded as a medium one.
enum class FlyLength { Short, Medium, Long };
FlyLength FlyLengthOf(game::BallDepth depth);
// "L+" or "L++".
bool VeryLongFly(game::BallDepth depth);
// The crowd's volume for a fly of this depth.
double FlyCrowdVolume(game::BallDepth depth);
// The location text of the play's location code; empty for a code without one.
std::string_view FlyLocationText();
// The batter, or "he" once he was named on the play.
std::string_view FlyBatterSubject();

// The opening: its text, the outfield location texts drawn again, and the
// opening lines, ordinary or the blast of a very long drive.
std::string_view FlyOpeningText();
void RedrawOutfieldLocationText();
void TellFlyOpening(std::string_view opening);
// A pop-up the outward wind carries: two lines ahead of the opening.
void TellWindCarriedPopUp();

// The remarks after the opening: hooking or slicing down a line, an easy
// fly (returns whether it was told), the last out, the wind's tricks, foul
// territory and a ball way back.
void TellHookOrSlice();
bool TellPlayableFly();
void TellLastOutCall();
void TellWindTricks();
void TellFoulTerritory();
void TellWayBack();

// The wind blowing in from the outfield, or out to it, by its text.
bool WindBlowsIn(game::WindDirection direction);
bool WindBlowsOut(game::WindDirection direction);
// The wind: the percentage of the table by direction and location (0 for a
// direction blowing neither in nor out, and for an infield location), and
// its two lines.
int WindPercentage(game::WindDirection direction, int location);
void TellWindHoldingUp();
void TellWindCarrying();

// How the fielder goes after the ball: the lines due are decided first,
// then told.
void DecideComingIn();
void DecideGapChase();
void DecideDiveOrLeap();
void TellDrift(bool playableTold);
void TellGoingBack();
void TellTrackAndWall();
void TellRailing();
void TellChaseOrUnderIt();
void TellReachDiveOrLeap();
void TellWallCrash();

}  // namespace zephra::narration
