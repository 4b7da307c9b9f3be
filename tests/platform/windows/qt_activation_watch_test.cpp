#include "platform/qt/qt_activation_watch.h"

#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogs.h"
#include "support/windows/shown_boxes.h"

namespace zephra::platform {
namespace {

// One event of the window (None: the window hears nothing), and whether a
// box of the program is open as it comes.
struct Step {
  QEvent::Type type;
  bool whileBox;
};

// Feeds the steps to a watch, each one while a box is up where it says so;
// true when the last activation is one to act on.
bool LastActivationActedOn(const std::vector<Step>& steps) {
  ActivationWatch watch;
  bool acted = false;
  for (const Step& step : steps) {
    const auto feed = [&watch, &acted, type = step.type] {
      const QEvent event(type);
      const bool activated = watch.Activated(event);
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

// The window's return from a box is no activation; its return from any
// other window is, also where a box came first or stood over that window,
// and so is each activation after the return from a box.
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
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LastActivationActedOn(c.steps), c.acted);
  }
}

}  // namespace
}  // namespace zephra::platform
