#pragma once

class QEvent;

namespace zephra::platform {

// Tells a window's activation from its coming back from a message box or
// question. A box changes nothing the window shows, so what the window does
// as it becomes active (build its controls anew from the program's state)
// is not done when what last stood over it was a box that has now gone.
// Another window opened over it after the box (a choice a question led to)
// makes its closing an activation again.
class ActivationWatch {
 public:
  // Fed each event of the window: true for an activation to act on.
  bool Activated(const QEvent& event);

 private:
  bool overByBox_ = false;
};

}  // namespace zephra::platform
