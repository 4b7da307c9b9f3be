#pragma once

#include <QMargins>
#include <QSize>

class QObject;
class QWidget;

namespace zephra::platform {

// `own` cut to `available`: a window never opens larger than the screen
// has room for, and keeps its own size where the screen is larger.
QSize SizeWithin(QSize own, QSize available);

// The room a window's client area has on the primary screen: its free area
// less the frame the window manager draws around a window, so the frame
// stays on the screen too. Empty when no screen is known.
QSize ScreenRoom();

// The frame the window manager draws round `window`: its own once it is
// framed, else that of another window it has framed, else an allowance for
// a title bar and borders.
QMargins WindowFrame(const QWidget& window);

// A window's designed shape at 0.9 of the primary screen's free height
// (0.8 on a screen wider than 2.1 times its height); `designed` itself
// where that shape does not fit, or no screen is known.
QSize FittedToScreen(QSize designed);

// Resizes `window` to its own size, cut to the screen's room.
void ResizeWithinScreen(QWidget& window, QSize own);

// `shown` has just taken its show event: when it is a window, its frame is
// kept on its screen's free area, whatever size and place it asked for. A
// window larger than the room is cut to it, one lying partly off the screen
// is moved inside. Its own show handling has placed it (a dialog centres on
// its opener), and it is not on the screen yet.
void KeepShownWindowOnScreen(QObject& shown);

}  // namespace zephra::platform
