/*
 * Waits by processing Qt events until the busy test turns false or the time limit passes. The
 * waits share one flag: WaitWhile gives up when it is set, while AwaitMessage runs regardless.
 */
#include "platform/qt/playback/qt_waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <utility>

namespace zephra::platform {

namespace {

class Guard {
 public:
  explicit Guard(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  // Puts back the earlier value, not false: a message wait inside another wait must leave the flag
  // set for the outer one.
  ~Guard() { flag_ = before_; }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  bool& flag_;
  bool before_;
};

void Pump(const std::function<bool()>& busy, double limitSeconds) {
  QElapsedTimer clock;
  clock.start();
  const auto limit = static_cast<qint64>(limitSeconds * 1000);
  // The limit is tested first, so with a limit of 0 busy is never called.
  while (clock.elapsed() < limit && busy()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
}

}  // namespace

void QtWaiter::Sleep(double seconds) {
  WaitWhile([] { return true; }, seconds);
}

void QtWaiter::WaitWhile(const std::function<bool()>& busy, double limitSeconds) {
  if (waiting_) return;
  const Guard guard(waiting_);
  Pump(busy, limitSeconds);
}

void QtWaiter::AwaitMessage(const std::function<bool()>& busy, double limitSeconds) {
  const Guard guard(waiting_);
  Pump(busy, limitSeconds);
}

}  // namespace zephra::platform
