#pragma once

#include <cstdint>

class QWidget;

namespace zephra::platform {

// A list's or choice box's field on `bgr` (0x00BBGGRR), whatever part of
// the palette the style paints it with.
void SetFieldBackColor(QWidget* control, std::int32_t bgr);

}  // namespace zephra::platform
