/*
 * Drives the player card from the roster's usage menu entry and checks that its manager controls
 * write into the player record at once, with no save step in between. Each modal window is handled
 * by a callback registered before the call that opens it, so the callbacks nest: the outer one
 * works the roster, the inner one the card. Each closes its own window at the end, which lets the
 * opening call return. The fixture puts the demo league and the shared store tables in place
 * first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "store/state/cursors.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

constexpr int kManagerTab = 5;
constexpr int kUsageTab = 6;

class PlayerCardManagerTabTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadReportNames();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCard();
  }
  // The card and the roster are deleted before the base fixture tears down, so neither window
  // carries over into the next test.
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(PlayerCardManagerTabTest, UsageEntryOpensTheManagerTabWhoseControlsStoreAtOnce) {
  // Expectations inside a callback that is not run would pass unnoticed, so both flags are checked
  // after the opening calls.
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* roster) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* card) {
      shown = true;
      auto* tabs = card->findChild<QTabWidget*>("SSTab1");
      EXPECT_EQ(tabs->currentIndex(), kManagerTab);
      const store::Cursors& cursor = store::Cursor();
      store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
      auto* frame = card->findChild<QGroupBox*>("PitchingManagerFrame");
      EXPECT_EQ(frame->title().toStdString(), p.LastName.Str() + " Pitching Manager");
      auto* until = card->findChild<QComboBox*>("DontPitchUntil");
      ASSERT_NE(until, nullptr);
      EXPECT_EQ(until->count(), 12);
      until->setCurrentIndex(11);
      // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
      // signal is sent by hand. Index 11, the last of the twelve, is also the stored value.
      emit until->activated(11);
      EXPECT_EQ(p.DontPitchUntil, 11);
      EXPECT_EQ(until->currentText(), "Never");
      auto* closer = card->findChild<QCheckBox*>("PullForCloserCheck");
      const bool was = closer->isChecked();
      closer->click();
      // click() toggles the box: a checked one must leave 0 in the record, a cleared one 1.
      EXPECT_EQ(p.PullForCloser, was ? 0 : 1);

      tabs->tabBar()->setCurrentIndex(kUsageTab);
      auto* batting = card->findChild<QTableWidget*>("BattingUsageGrid");
      ASSERT_NE(batting, nullptr);
      EXPECT_TRUE(batting->isVisible());
      EXPECT_EQ(batting->item(0, 0)->text(), "Batting");
      EXPECT_EQ(batting->item(4, 0)->text(), "On Pace For");
      card->close();
    });
    roster->findChild<QAction*>("PLAYERUSAGEMENU")->trigger();
    EXPECT_TRUE(shown);
    checked = true;
    roster->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::teams
