#pragma once

#include <string>

// The names of the five controls of each chalkboard marker, built once so
// that the frame steps and captures look controls up without building names.
namespace zephra::gamescreen {

struct MarkerControls {
  std::string Picture;  // the label picture: the marker's place
  std::string Label;    // the shown label
  std::string Hidden;   // the hidden label
  std::string Frame;    // the frame shape
  std::string Photo;
};

// Fielder by position 1..9, runner by base 1..3, batter by box 1..2.
const MarkerControls& FielderMarker(int position);
const MarkerControls& RunnerMarker(int base);
const MarkerControls& BatterMarker(int box);

}  // namespace zephra::gamescreen
