/*
 * Sizes come from one process-wide measurer pointer, null at the start, or from plain arithmetic
 * on the character count while none is installed.
 */
#include "platform/text_measure.h"

namespace zephra::platform {

namespace {

constexpr double kTwipsPerPoint = 20;

const TextMeasure*& Installed() {
  static const TextMeasure* measure = nullptr;
  return measure;
}

}  // namespace

TextSize MeasureText(std::string_view text, std::string_view font, double points) {
  if (Installed() != nullptr) return Installed()->Measure(text, font, points);
  // Ten characters at 12 points give 10 * 12 * 0.5 * 20 = 1200 twips across and 12 * 1.5 * 20 =
  // 360 down.
  return {static_cast<double>(text.size()) * points * 0.5 * kTwipsPerPoint, points * 1.5 * kTwipsPerPoint};
}

void InstallTextMeasure(const TextMeasure* measure) { Installed() = measure; }

}  // namespace zephra::platform
