#pragma once

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::season {

// What the report pipeline was handed: each report's kind and the lines of
// the last one.
class ArchiveReportCatcher : public reports::ReportDisplay {
 public:
  ArchiveReportCatcher() { reports::InstallReportDisplay(this); }
  ~ArchiveReportCatcher() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    kinds.push_back(reports::Report().ReportKind);
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> kinds;
  std::vector<std::string> lines;
};

// The demo league after ten autoplayed days, its main window on screen; a
// window is opened through its main-menu entry and handed to `look`.
class ArchiveWindowTest : public reports::LeaderBoardWindowTest {
 protected:
  void OpenFromMenu(const char* entry, const char* caption, const std::function<void(QWidget*)>& look) {
    shell::BBMAIN main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
    store::Setup().ReportStyleChoice = 0;
    store::Setup().BoxReportStyleChoice = 0;
    // Only what the window shows counts.
    dialogs_.shown.clear();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* w) {
      opened = true;
      // Whatever fails inside, the window closes.
      struct Closer {
        QWidget* window;
        ~Closer() { window->hide(); }
      } closer{w};
      look(w);
    });
    QAction* action = main.findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    EXPECT_EQ(action->text(), caption);
    action->trigger();
    EXPECT_TRUE(opened);
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  test::RecordingDialogs dialogs_;
  ArchiveReportCatcher reports_;
};

}  // namespace zephra::season
