#pragma once

#include <algorithm>

// The sizes the field labels share: the font by the label font choice and
// the heights that follow from it, in twips.
namespace zephra::gamescreen {

// "Average", "Very Small", "Small", "Large", "Very Large".
inline double FielderFontSize(int choice) {
  constexpr double kSizes[] = {10, 8, 9, 12, 14};
  return kSizes[std::clamp(choice, 0, 4)];
}

inline double NumberLabelHeight(double font) { return 30 * font; }
inline double LabelBoxHeight(double font) { return 24 + 30 * font; }

}  // namespace zephra::gamescreen
