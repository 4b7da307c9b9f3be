#include "platform/qt/playback/qt_waits.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace zephra::platform {
namespace {

qint64 MillisecondsOf(const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  return clock.elapsed();
}

// A message handled inside a wait may itself wait for the other machine's
// answer: that wait runs, while a pause inside either returns at once.
TEST(QtWaiterTest, AWaitForAMessageRunsInsideAnotherWaitWhereAPauseReturnsAtOnce) {
  QtWaiter waiter;
  bool answered = false;
  bool handled = false;
  qint64 innerPause = -1;
  qint64 messageWait = -1;
  QTimer::singleShot(0, [&] {
    innerPause = MillisecondsOf([&] { waiter.Sleep(1); });
    QTimer::singleShot(60, [&] { answered = true; });
    messageWait = MillisecondsOf([&] {
      waiter.AwaitMessage([&] { return !answered; }, 5);
      waiter.Sleep(1);
    });
    handled = true;
  });
  waiter.WaitWhile([&] { return !handled; }, 5);
  ASSERT_TRUE(handled);
  EXPECT_TRUE(answered);
  EXPECT_LT(innerPause, 500);
  EXPECT_GE(messageWait, 50);
  EXPECT_LT(messageWait, 900);
  // Once the outer wait is over, a pause takes its time again.
  EXPECT_GE(MillisecondsOf([&] { waiter.Sleep(0.05); }), 45);
}

}  // namespace
}  // namespace zephra::platform
