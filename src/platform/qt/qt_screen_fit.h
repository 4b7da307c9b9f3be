#pragma once

#include <QSize>

class QWidget;

namespace zephra::platform {

// `own` cut to `available`: a window never opens larger than the screen
// has room for, and keeps its own size where the screen is larger.
QSize SizeWithin(QSize own, QSize available);

// Resizes `window` to its own size, cut to the primary screen's free area.
void ResizeWithinScreen(QWidget& window, QSize own);

}  // namespace zephra::platform
