#pragma once

// The first press of the infield button ever tells the user of its key; the
// setup file remembers that it was told.
namespace zephra::gamescreen {

inline constexpr char kInfieldHintText[] = "Did you know you can also press 'I' to change infield depth?";

void ShowInfieldHintOnce();

}  // namespace zephra::gamescreen
