#pragma once

#include <string_view>

// The size a label that fits its text takes, in twips, for a font name and
// point size. The window's toolkit measures on screen; until it is
// installed an estimate stands in (half the point size per character, a
// line 1.5 times the point size).
namespace zephra::platform {

struct TextSize {
  double Width = 0;
  double Height = 0;
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual TextSize Measure(std::string_view text, std::string_view font, double points) const = 0;
};

TextSize MeasureText(std::string_view text, std::string_view font, double points);
// nullptr puts the estimate back.
void InstallTextMeasure(const TextMeasure* measure);

}  // namespace zephra::platform
