#pragma once

class QString;
class QWidget;

namespace zephra::platform {

// How wide `window` must be for the window manager to show `title` whole in
// the title bar of its frame, beside the frame's icon and buttons; never
// wider than the screen has room for beside the frame.
int TitleRoom(const QWidget& window, const QString& title);

// Widens `window`, as it shows, to what its own title needs in its frame.
void WidenForTitle(QWidget& window);

}  // namespace zephra::platform
