#include "platform/qt/qt_screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace zephra::platform {
namespace {

// A window keeps its own size on a larger screen and takes no more than the
// free area of a smaller one, side by side.
TEST(ScreenFitTest, AWindowNeverOpensLargerThanTheScreenHasRoom) {
  struct Case {
    QSize own, available, opened;
  };
  const Case cases[] = {
      {{1280, 860}, {1920, 1040}, {1280, 860}},  // a large screen: its own size
      {{1280, 860}, {1024, 740}, {1024, 740}},   // 1024 x 768 less a task bar
      {{1180, 800}, {1024, 768}, {1024, 768}},
      {{1200, 800}, {1366, 738}, {1200, 738}},   // a laptop: only the height cut
      {{900, 700}, {}, {900, 700}},              // no screen known
  };
  for (const Case& c : cases) EXPECT_EQ(SizeWithin(c.own, c.available), c.opened) << c.own.width();
}

TEST(ScreenFitTest, TheWindowTakesThePrimaryScreensFreeArea) {
  QWidget window;
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  ResizeWithinScreen(window, available + QSize(300, 200));
  EXPECT_EQ(window.size(), available);
  ResizeWithinScreen(window, available - QSize(100, 100));
  EXPECT_EQ(window.size(), available - QSize(100, 100));
}

}  // namespace
}  // namespace zephra::platform
