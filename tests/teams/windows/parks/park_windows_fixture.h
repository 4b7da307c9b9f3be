#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/basics/numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/window_shot.h"

// The park and era windows on a copy of the demo league, opened from the
// main window's menu entries.
namespace zephra::teams::test {

namespace fs = std::filesystem;

inline std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record numbers (from 1) where two files of records differ.
inline std::vector<int> ChangedRecords(const std::vector<char>& a, const std::vector<char>& b, std::size_t length) {
  std::vector<int> changed;
  const std::size_t size = std::max(a.size(), b.size());
  for (std::size_t at = 0; at < size; at += length) {
    for (std::size_t i = at; i < at + length && i < size; ++i) {
      const char x = i < a.size() ? a[i] : '\x7f';
      const char y = i < b.size() ? b[i] : '\x7f';
      if (x != y) {
        changed.push_back(static_cast<int>(at / length) + 1);
        break;
      }
    }
  }
  return changed;
}

class ParkWindowsTest : public zephra::test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    zephra::test::OpenShippedDemoLeague(drive_);
    // The main window opens the league it finds first in the recent list.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
  }

  fs::path Program(const char* file) const { return store::Folders().ProgramFolder / file; }

  // Triggers the main window's entry; `act` drives the window it opens.
  void FromTheMenu(const char* entry, const char* window, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), window);
      act(shown);
      zephra::test::SaveWindowShots(*shown);
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  static void Click(QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); }
  static QLineEdit* Box(QWidget* window, const QString& name) { return window->findChild<QLineEdit*>(name); }
  // A box typed into and left.
  static void Leave(QWidget* window, const QString& name, const char* text) {
    QLineEdit* box = Box(window, name);
    box->setText(text);
    emit box->editingFinished();
  }

  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

};

}  // namespace zephra::teams::test
