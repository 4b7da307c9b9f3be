#pragma once

#include <string_view>

// The steps of ResolveDoublePlay that follow the two outs.
namespace zephra::engine {

// How the double play was turned.
struct DoublePlayTurn {
  int Base = 2;                // the base of the first out, 1..4
  int Pivot = 0;               // who took the first throw
  bool FirstToSecond = false;  // the first baseman stepped on first and threw to second
  // The hard slide's runner and the pivot man he slid into.
  std::string_view SlideRunner;
  std::string_view SlidePivot;
};

// The runners left after the two outs, the slide's aftermath and the
// ejection for an illegal slide.
void CloseDoublePlay(const DoublePlayTurn& turn);

}  // namespace zephra::engine
