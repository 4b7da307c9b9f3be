#pragma once

#include <QAction>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/windows/main_window.h"
#include "support/windows/program_restart.h"

namespace zephra::shell {

// The program on the demo league with its main window shown, as a user has
// it: its entries and buttons open the windows, and it can be closed and
// started again. A test opens the main window in its SetUp, after its own
// preparations.
class MainWindowProgramTest : public gamescreen::ProgramGameTest {
 protected:
  void TearDown() override {
    main_.reset();
    ProgramGameTest::TearDown();
  }

  void OpenMainWindow() {
    main_ = std::make_unique<BBMAIN>();
    main_->SetProgramEnd([] {});
    main_->resize(1024, 740);
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    ActivateBBMAIN();
  }

  // The program closed and started again on the same data root.
  void StartAgain() {
    main_.reset();
    test::StartProgramAgain();
    OpenMainWindow();
  }

  // The modal window that `open` shows is handed to `use`, then closed and
  // the main window activated again, as on the screen.
  void OnModalWindow(const char* what, const std::function<void()>& open, const std::function<void(QWidget*)>& use) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      use(window);
      if (window->isVisible()) window->close();
    });
    open();
    platform::ActOnNextModal({});
    EXPECT_TRUE(opened) << what;
    ActivateBBMAIN();
  }

  // The main window's menu entry `entry`, its window handed to `use`.
  void FromMainMenu(const char* entry, const std::function<void(QWidget*)>& use) {
    QAction* action = main_->findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    OnModalWindow(entry, [action] { action->trigger(); }, use);
  }

  std::unique_ptr<BBMAIN> main_;
};

}  // namespace zephra::shell
