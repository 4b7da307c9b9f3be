#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace zephra::shell {

// A window's activation runs each time it becomes active again, also when a
// modal window shown over it closes. Focus does not always come back by
// itself (no window manager, or one that leaves it elsewhere), so this
// watch runs `activate` once the events of a modal window's close have been
// handled, while `window` is the only other window on screen.
class ModalCloseWatch : public QObject {
 public:
  ModalCloseWatch(QWidget* window, std::function<void()> activate);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `window_` is the window that comes to the front: no modal
  // window is open and no other window is shown.
  bool WindowComesBack() const;

  QWidget* window_;
  std::function<void()> activate_;
};

}  // namespace zephra::shell
