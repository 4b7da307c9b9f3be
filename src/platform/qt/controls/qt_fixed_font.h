#pragma once

#include <QFont>

namespace zephra::platform {

// The system's fixed-pitch font at the given size, for text laid out in
// columns (reports, box scores).
QFont FixedPitchFont(qreal points);

}  // namespace zephra::platform
