/*
 * Opens the shipped demo league behind a reset shell with the name tables loaded, so a test
 * derived from it can show the main window and go straight to its menus.
 */
#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"

namespace zephra::reports {

// The demo league open in the main window, as a person finds it.
class AnalysisWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    // Has to follow OpenShippedDemoLeague, because it copies LeagueFolder; the save then puts the
    // entry on disk as well as in memory.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }
};

}  // namespace zephra::reports
