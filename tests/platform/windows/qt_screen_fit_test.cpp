#include "platform/qt/qt_screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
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

// The room is the screen's free area less the frame a shown window wears,
// so a window cut to it has its title bar and borders on the screen too.
TEST(ScreenFitTest, TheWindowTakesThePrimaryScreensFreeAreaLessItsFrame) {
  QWidget shown;
  shown.resize(200, 100);
  shown.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  const QSize frame = shown.frameGeometry().size() - shown.size();
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  EXPECT_EQ(ScreenRoom(), available - frame);

  QWidget window;
  ResizeWithinScreen(window, available + QSize(300, 200));
  EXPECT_EQ(window.size(), available - frame);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
  window.hide();
  ResizeWithinScreen(window, available - QSize(100, 100));
  EXPECT_EQ(window.size(), available - QSize(100, 100));
}

// The program's windows are kept on the screen as they show: one asking for
// more than the screen holds is cut to it, one asking for a place partly off
// the screen is moved inside, and one that fits keeps its size and place.
TEST(ScreenFitTest, AWindowShownIsKeptOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QRect asked;
    bool kept;  // its size and place as asked
  };
  const Case cases[] = {
      {{0, 0, area.width() + 200, area.height() + 100}, false},
      {{area.right() - 100, area.bottom() - 50, 300, 200}, false},
      {{-50, -40, 300, 200}, false},
      {{40, 30, 300, 200}, true},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.resize(c.asked.size());
    window.move(c.asked.topLeft());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(area.contains(window.frameGeometry())) << c.asked.width() << "x" << c.asked.height();
    if (c.kept) {
      EXPECT_EQ(window.size(), c.asked.size());
      EXPECT_EQ(window.pos(), c.asked.topLeft());
    }
  }
}

}  // namespace
}  // namespace zephra::platform
