#pragma once

#include <string_view>

#include "engine/hits/credit_hit.h"

// The lines and steps the descriptions of doubles and triples share.
namespace zephra::engine {

// The opening of a double or a triple: the play's extra-base values anew,
// the result symbol in the cell and the hit credited.
void StartExtraBaseHit(std::string_view symbol, HitKind kind);

// The home crowd cheers the current line when the home side bats.
void CheerHomeHit();

// Ends the current line with "!" unless it already ends with one.
void ExclaimLine();

// The fielder tried for the catch and the ball went over his head.
void DescribeCatchMissed();

// After an infielder's try or a catch attempt, the ball goes on to the
// outfielder behind the location.
void SendBallToOutfielderBehind();

// A line told only in one park replaces the off-the-wall line now and then.
void TellParkWall();

// The play's one-line description and the hit label: the batter's name, the
// verb and, when `located`, the location text. A ball told as off the wall
// takes `offTheWall` and its location, "to left" becoming "in left".
void DescribeExtraBaseHit(std::string_view verb, bool located, std::string_view offTheWall);

}  // namespace zephra::engine
