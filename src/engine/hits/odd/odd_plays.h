#pragma once

#include <cstdint>
#include <string_view>

// What the odd plays with the bases empty share beyond the frame.
namespace zephra::engine {

// The odd hit's two stories: an infield hit on a strange bounce or a
// fielding mix-up, and a clean single after which the batter is caught off
// first. The latter returns whether the batter was put out (the fielders
// and the pitcher already credited, the out itself not yet counted).
void DescribeOddInfieldHit();
bool ResolveOddSingleCaughtOffFirst();

// A throw after the batter in the wacky play: in time, late, or thrown away.
enum class WackyThrow : std::uint8_t { Safe, Out, Away };

// The throw to `base` (2, 3, or 4 for home) for a draw of RandomInt(100).
WackyThrow WackyThrowResult(int base, int draw);

// The batter takes a base, charged to the pitcher on the mound.
void PutBatterOn(int base);

// The out call on a new line: "out!", the crowd and the umpire's call.
void CallOut(std::string_view text);

// The "safe!" call on a new line: the crowd by the side in the field and
// the umpire's call.
void CallSafe();

}  // namespace zephra::engine
