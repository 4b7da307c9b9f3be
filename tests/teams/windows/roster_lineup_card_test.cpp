#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt_modal.h"
#include "store/cursors.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

class RosterLineupCardTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::StartDemoGame(drive_);
    test::MarkRosterHintsSeen();
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(RosterLineupCardTest, BeforeTheFirstPitchTheCardTakesAMovedBatterAndAPosition) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.GameUnderWay = false;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  const int third = c.BattingOrder(1, 3);
  const int thirdsPosition = c.BattingOrderPosition(1, 3);
  const int fifth = c.BattingOrder(1, 5);
  const int fifthsPosition = c.BattingOrderPosition(1, 5);
  dialogs_.yesNoAnswers = {true, true, true, true, true, true};
  ASSERT_NE(third, 0);
  ASSERT_GE(fifthsPosition, 2);
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* card = window->findChild<QListWidget*>("LineupList");
    auto* positions = window->findChild<QListWidget*>("PositionList");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(positions, nullptr);
    ASSERT_GE(card->count(), 9);
    EXPECT_NE(window->findChild<QPushButton*>("CLEARCommand"), nullptr);
    EXPECT_NE(window->findChild<QPushButton*>("CancelChangesCommand"), nullptr);

    RosterScreen().SelectedPlayerSlot = third;
    emit card->itemDoubleClicked(card->item(4));
    EXPECT_EQ(c.BattingOrder(1, 3), 0);
    EXPECT_EQ(c.BattingOrder(1, 5), third);

    emit card->itemClicked(card->item(4));
    EXPECT_EQ(RosterScreen().SelectedLineupRow, 5);
    emit positions->itemClicked(positions->item(fifthsPosition - 1));
    EXPECT_EQ(c.BattingOrderPosition(1, 5), fifthsPosition);
    EXPECT_EQ(c.Fielders(1, fifthsPosition), third);
    checked = true;
    // Spot 3 empty, "Ok" keeps the window open; filled again, the game gets under way.
    window->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(window->isVisible());
    RosterScreen().SelectedPlayerSlot = fifth;
    emit card->itemDoubleClicked(card->item(2));
    emit card->itemClicked(card->item(2));
    emit positions->itemClicked(positions->item(thirdsPosition - 1));
    EXPECT_EQ(c.BattingOrder(1, 3), fifth);
    window->findChild<QPushButton*>("Command1")->click();
    if (window->isVisible()) {
      ADD_FAILURE() << "the roster stayed open: " << dialogs_.shown.back().text;
      window->hide();
    }
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(g.GameUnderWay);
}

}  // namespace
}  // namespace zephra::teams
