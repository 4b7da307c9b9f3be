#pragma once

#include <string_view>

#include "game/parts/codes.h"

// The steps of ResolveFlyOut, in the files of their themes. They share the
// play's state.
namespace zephra::engine {

// "L+" and "L++": the flies that reach the warning track or the fences.
constexpr bool IsVeryDeep(game::BallDepth depth) {
  return depth == game::BallDepth::LongPlus || depth == game::BallDepth::LongPlusPlus;
}

// Brings a very deep fly short of the fences the batter cannot reach: the
// catch moves towards his pull side and the lines.
void PlaceDeepFly();

// The scorebook entry of a fly: the letter ("F" a catch, "E" a drop), the
// depth mark, the position.
void NoteFlyBall(std::string_view letter);

// The play's summary and hit label: "flied", the depth words (left out for
// a play entered by hand, which has no depth) and the field.
void DescribeFlyLocation(bool withDepth);

// The catch told: the opening, the catch, the bobble, a home run taken
// away and the fielder's credits for the catch.
void DescribeFlyOutCatch();

// Runners tagging up at once on a very deep fly, third base first.
// Returns false when a run ended the game.
bool QuickTagUp();

// The fly out entered by hand with every runner's final base.
void ResolveEnteredFlyOut();

// The dropped fly entered by hand with every runner's final base.
void ResolveEnteredFlyBallError();

// Every runner on base, and every runner kept beyond home whose run already
// owes something to misplays, gained the dropped fly's bases.
void AddFlyErrorBases(int bases);

// The park wall behind a catch at a location (0 for the infield): its
// distance and height in feet.
int WallDistanceBehind(int location);
int WallHeightBehind(int location);

}  // namespace zephra::engine
