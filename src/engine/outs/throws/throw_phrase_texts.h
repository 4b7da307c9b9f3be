#pragma once

#include <string_view>

// What the throw phrases share.
namespace zephra::engine {

// A phrase that opens with "he" loses it one time in two.
std::string_view WithoutHeNowAndThen(std::string_view phrase);

// The cue of a throw to first: the throw's target beside the bag for the
// fielder who takes it, and the throw's animation.
void CueThrowToFirst(int line);

// "he's out", "and <batter> is retired" ...: the five out calls.
void ReplaceWithOutCall();

// The trimmed last name of the batting side's runner on a base when the
// play began.
std::string_view StartingRunnerName(int base);

}  // namespace zephra::engine
