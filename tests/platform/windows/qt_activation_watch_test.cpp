#include "platform/qt/qt_activation_watch.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogs.h"
#include "support/windows/shown_boxes.h"

namespace zephra::platform {
namespace {

// One event of the window (None: the window hears nothing), whether a box
// of the program is open as it comes and whether the window's work is under
// way then.
struct Step {
  QEvent::Type type;
  bool whileBox;
  bool underWay = true;
};

// Feeds the steps to a watch, each one while a box is up where it says so;
// true when the last activation is one to act on.
bool LastActivationActedOn(const std::vector<Step>& steps) {
  ActivationWatch watch;
  bool acted = false;
  for (const Step& step : steps) {
    const auto feed = [&watch, &acted, type = step.type, underWay = step.underWay] {
      const QEvent event(type);
      const bool activated = watch.Activated(event, underWay);
      if (type == QEvent::WindowActivate) acted = activated;
    };
    if (!step.whileBox) {
      feed();
      continue;
    }
    test::ShownBoxes boxes;
    QTimer::singleShot(0, feed);
    Tell("Defensive lineup is not complete!", "Warning!");
    EXPECT_EQ(boxes.shown.size(), 1U);
  }
  return acted;
}

struct WatchCase {
  const char* what;
  std::vector<Step> steps;
  bool acted;
};

// The window's return from a box over work under way is no activation; its
// return from any other window is, also where a box came first or stood over
// that window, and so is each activation after the return from a box, and
// its return from a box that came before the work was under way or when the
// work is no longer under way as it comes back.
TEST(QtActivationWatchTest, OnlyTheReturnFromABoxIsNoActivation) {
  constexpr QEvent::Type kBlocked = QEvent::WindowBlocked;
  constexpr QEvent::Type kUnblocked = QEvent::WindowUnblocked;
  constexpr QEvent::Type kActivate = QEvent::WindowActivate;
  constexpr QEvent::Type kDeactivate = QEvent::WindowDeactivate;
  const WatchCase cases[] = {
      {"a box came and went", {{kBlocked, true}, {kDeactivate, true}, {kUnblocked, false}, {kActivate, false}}, false},
      {"a window came and went", {{kBlocked, false}, {kDeactivate, false}, {kUnblocked, false}, {kActivate, false}}, true},
      {"a window came before the window was active again after a box",
       {{kBlocked, true}, {kDeactivate, true}, {kUnblocked, false}, {kBlocked, false}, {kUnblocked, false},
        {kActivate, false}},
       true},
      {"a box stood over another window",
       {{kBlocked, false}, {kDeactivate, false}, {QEvent::None, true}, {kUnblocked, false}, {kActivate, false}}, true},
      {"the user came back from another program after a box",
       {{kBlocked, true}, {kDeactivate, true}, {kUnblocked, false}, {kActivate, false}, {kDeactivate, false},
        {kActivate, false}},
       true},
      {"a box came and went before the work was under way",
       {{kBlocked, true, false}, {kDeactivate, true, false}, {kUnblocked, false, false}, {kActivate, false, false}},
       true},
      {"a box came before the work was under way, which it is as the window comes back",
       {{kBlocked, true, false}, {kDeactivate, true, false}, {kUnblocked, false}, {kActivate, false}}, true},
      {"a box stood over work under way, and new work is not yet under way as the window comes back",
       {{kBlocked, true}, {kDeactivate, true}, {kUnblocked, false}, {kActivate, false, false}}, true},
      {"the window is handed an activation while a window opened over it blocks it",
       {{kBlocked, false}, {kDeactivate, false}, {kActivate, false}}, false},
      {"the window is active again once the window over it has gone",
       {{kBlocked, false}, {kActivate, false}, {kUnblocked, false}, {kActivate, false}}, true},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LastActivationActedOn(c.steps), c.acted);
  }
}

// A window opened from the watched one has closed and another window has
// the keyboard: the watched one comes back to the front with it and runs
// its activation once; the window system's activation that brought it back
// is the same one, and only the next time it is left and comes back is one
// again.
TEST(QtActivationWatchTest, TheReturnFromAWindowActivatesOnce) {
  QWidget watched;
  QWidget other;
  watched.show();
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ActivationWatch watch;
  int activations = 0;
  // What the window's own event handler does with each event.
  struct Feed : QObject {
    ActivationWatch* watch;
    int* activations;
    bool eventFilter(QObject*, QEvent* event) override {
      if (watch->Activated(*event, true)) ++*activations;
      return false;
    }
  } feed;
  feed.watch = &watch;
  feed.activations = &activations;
  watched.installEventFilter(&feed);
  int returns = 0;
  watch.ReturnTo(watched, [&returns] { ++returns; });
  EXPECT_TRUE(watched.isActiveWindow()) << "the window is in front with the keyboard as its activation runs";
  QApplication::processEvents();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(activations, 0) << "the window system's activation is the one the return ran";
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  watched.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&watched));
  EXPECT_EQ(activations, 1);
  watched.removeEventFilter(&feed);
}

}  // namespace
}  // namespace zephra::platform
