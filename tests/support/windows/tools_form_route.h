#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "narration/startup_tables.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"

namespace zephra::test {

// The developer tools form reached the way the developer reaches it: the
// demo league open in the main window, the developer folder in place, then
// Alt-D on the main window.
class ToolsFormRouteTest : public DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    std::filesystem::create_directories(platform::DeveloperRoot());
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  // Presses Alt-D on the main window; `act` works on the form once it is on
  // screen, which is then left by its Exit button. False when no form showed.
  bool AltD(const std::function<void(QWidget& form)>& act) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* form) {
      shown = true;
      act(*form);
      if (form->isVisible()) Click(*form, "ExitCommand");
    });
    main_.activateWindow();
    if (!QTest::qWaitForWindowActive(&main_)) return false;
    QTest::keyClick(&main_, Qt::Key_D, Qt::AltModifier);
    const bool seen = QTest::qWaitFor([&shown] { return shown; }, 5000);
    platform::ActOnNextModal({});
    return seen;
  }

  static void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
    QApplication::processEvents();
  }

  shell::BBMAIN main_;
};

}  // namespace zephra::test
