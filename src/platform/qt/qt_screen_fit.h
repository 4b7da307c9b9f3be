#pragma once

#include <QSize>

class QApplication;
class QWidget;

namespace zephra::platform {

// `own` cut to `available`: a window never opens larger than the screen
// has room for, and keeps its own size where the screen is larger.
QSize SizeWithin(QSize own, QSize available);

// The room a window's client area has on the primary screen: its free area
// less the frame the window manager draws around a window, so the frame
// stays on the screen too. Empty when no screen is known.
QSize ScreenRoom();

// Resizes `window` to its own size, cut to the screen's room.
void ResizeWithinScreen(QWidget& window, QSize own);

// Keeps a window's frame on its screen's free area: a window larger than
// the room is cut to it, one lying partly off the screen is moved inside.
void KeepOnScreen(QWidget& window);

// Every window of `app` is kept on its screen as it is shown, whatever size
// and place it asked for.
void KeepWindowsOnScreen(QApplication& app);

}  // namespace zephra::platform
