#pragma once

#include <string>
#include <string_view>

// The texts of the small indicators on the park picture, from the numbers
// they show.
namespace zephra::gamescreen {

// The runner's jump grade from his steal chance: the held table when the
// base's runner is held, else the free one.
int JumpGrade(int basePercent, bool held);

// The wind label: "Calm", "Dome", or the direction ("Out CF", "In LF",
// "L to R", "R to L") with a carriage return and "<speed> mph" after it.
std::string WindCaption(int windSpeed, std::string_view direction, std::string_view precipitation);

// "Warming" or "Ready" for status 1 or 2 (empty otherwise), with one "!"
// for each of 7, 8 and 9 warm-ups reached.
std::string BullpenStatusWord(int status, int warmUps);

// A bullpen row: team, hand, name and pitch estimate cut to 23 characters,
// then the status word. `estimate` is shown rounded to 5 when asked for.
std::string BullpenRow(std::string_view abbreviation, std::string_view throws, std::string_view shortName,
                       bool showEstimate, int estimate, bool fallbackEstimate, std::string_view status);

}  // namespace zephra::gamescreen
