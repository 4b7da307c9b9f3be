#include "platform/qt/qt_modal.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <set>
#include <utility>

#include "platform/qt/qt_unattended.h"

namespace zephra::platform {

namespace {

std::function<void(QWidget*)>& NextModalHook() {
  static std::function<void(QWidget*)> hook;
  return hook;
}

// Ends the modal's event loop once the window is hidden (a refused close
// keeps it running).
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Hide) loop_->quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  QEventLoop* loop_;
};

// The windows on screen, menus and tips aside.
std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = widget->windowType();
    if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) shown.insert(widget);
  }
  return shown;
}

bool& Unattended() {
  static bool unattended = false;
  return unattended;
}

}  // namespace

void RunModal(QWidget* window, const std::function<void()>& activateOpener) {
  if (Unattended() && !NextModalHook()) {
    if (activateOpener) activateOpener();
    return;
  }
  const QPointer<QWidget> guarded(window);
  const QPointer<QWidget> opener(QApplication::activeWindow());
  window->setWindowModality(Qt::ApplicationModal);
  const std::set<QWidget*> shownBefore = ShownWindows();
  QEventLoop loop;
  const HideWatcher watcher(window, &loop);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  window->raise();
  if (std::function<void(QWidget*)> hook = std::exchange(NextModalHook(), nullptr)) {
    QTimer::singleShot(0, window, [hook = std::move(hook), guarded] {
      if (guarded != nullptr) hook(guarded);
    });
  }
  if (guarded != nullptr && guarded->isVisible()) loop.exec();
  if (activateOpener) {
    activateOpener();
    return;
  }
  // The window it was opened from has the keyboard again, unless what ran
  // in it left another window active. (An opener that runs its activation
  // itself is left alone: a second activation would run its steps twice.)
  QWidget* active = QApplication::activeWindow();
  const bool noneActive = active == nullptr || active == guarded || !active->isVisible();
  if (!noneActive) return;
  // A window it opened and left on screen (the game window a scheduled game
  // goes to) stays in front: the opener is not raised over it.
  for (QWidget* shown : ShownWindows()) {
    if (shown == guarded || shownBefore.contains(shown)) continue;
    shown->raise();
    shown->activateWindow();
    return;
  }
  if (opener != nullptr && opener != guarded && opener->isVisible()) opener->activateWindow();
}

void ActOnNextModal(std::function<void(QWidget*)> hook) { NextModalHook() = std::move(hook); }

void SetModalsUnattended(bool unattended) { Unattended() = unattended; }

}  // namespace zephra::platform
