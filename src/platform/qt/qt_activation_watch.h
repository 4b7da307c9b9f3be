#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace zephra::platform {

// Tells a window's activation from its coming back from a message box or
// question over work already under way. Such a box changes nothing the
// window shows, so what the window does as it becomes active (build its
// controls anew from the program's state) is not done when what last stood
// over it was such a box, now gone. Any other activation is acted on: the
// first, one after a box that came before the work was under way (a note
// shown as the window opens), and one after another window opened over it
// after the box (a choice a question led to). An activation handed to the
// window while a modal window blocks it is none.
class ActivationWatch {
 public:
  // Fed each event of the window, with whether its work is under way as the
  // event comes: true for an activation to act on.
  bool Activated(const QEvent& event, bool underWay);

  // A window opened from `window` (the one whose events this watch is fed)
  // has closed: `window` comes to the front with the keyboard, whichever
  // window the window manager chose, so that what its activation shows (a
  // box) stands over it; then `activate` runs its activation, and the
  // window system's activation of it is the same one, not acted on again.
  void ReturnTo(QWidget& window, const std::function<void()>& activate);

 private:
  bool overByBox_ = false;
  bool blocked_ = false;
  // The window ran its activation itself since it last lost the keyboard:
  // the window system's activation that follows is the same one.
  bool actedOn_ = false;
};

}  // namespace zephra::platform
