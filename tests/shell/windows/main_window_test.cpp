#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/windows/main_window.h"

namespace zephra::shell {
namespace {

TEST(MainWindowTest, OpensShowsTheLeagueAndCloses) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  auto* label = window.findChild<QLabel*>("LeagueLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "No league is open.");

  window.ShowActiveLeague("Demo League");
  EXPECT_EQ(label->text(), "League: Demo League");

  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zephra::shell
