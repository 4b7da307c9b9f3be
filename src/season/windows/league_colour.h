#pragma once

#include <QColor>
#include <cstdint>

namespace zephra::season {

// A league colour (0x00BBGGRR) as Qt takes it.
inline QColor BgrColor(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

}  // namespace zephra::season
