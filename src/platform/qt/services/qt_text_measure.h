#pragma once

#include "platform/text_measure.h"

// Text measured with the toolkit's font metrics (15 twips a pixel).
namespace zephra::platform {

class QtTextMeasure : public TextMeasure {
 public:
  TextSize Measure(std::string_view text, std::string_view font, double points) const override;
};

}  // namespace zephra::platform
