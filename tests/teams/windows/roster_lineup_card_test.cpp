/*
 * Works the roster window's lineup card in a demo game: batters are placed, dragged and given
 * positions, a lineup is saved, renamed and put back, and an opposing batter's card is opened.
 * Each test points the global cursor at side 1, registers a callback for the next modal and then
 * shows the roster; the callback does the work and must hide or close the window so that the call
 * can return. The window and the test share the game's counts, so a click is checked by reading
 * the batting order directly. Spots, positions and lineups count from 1, list rows from 0.
 */
#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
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
    // The window is destroyed before the base fixture takes away the data behind it.
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(RosterLineupCardTest, BeforeTheFirstPitchTheCardTakesAMovedBatterAndAPosition) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Cleared here so that the check at the end proves that "Ok" put the game under way.
  g.GameUnderWay = false;
  store::Cursor().CurrentSide = 1;
  // The side and its club are set together, since the cursor holds them separately and the roster
  // must find them in agreement.
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  // Copied out now, because `c` refers to the live counts, which the clicks below change.
  const int third = c.BattingOrder(1, 3);
  const int thirdsPosition = c.BattingOrderPosition(1, 3);
  const int fifth = c.BattingOrder(1, 5);
  const int fifthsPosition = c.BattingOrderPosition(1, 5);
  dialogs_.yesNoAnswers = {true, true, true, true, true, true};
  ASSERT_NE(third, 0);
  // Position 1 is the pitcher's; this test moves a batter into another position.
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

    // Setting the selected slot stands in for picking the player in the grid. The double-click on
    // row 4 then puts him in spot 5, and spot 3 must come out empty, as one man cannot bat twice.
    RosterScreen().SelectedPlayerSlot = third;
    emit card->itemDoubleClicked(card->item(4));
    EXPECT_EQ(c.BattingOrder(1, 3), 0);
    EXPECT_EQ(c.BattingOrder(1, 5), third);

    emit card->itemClicked(card->item(4));
    EXPECT_EQ(RosterScreen().SelectedLineupRow, 5);
    // Position n sits at row n - 1, so position 6 is row 5. The choice applies to the spot picked
    // by the click before it and must show both in the batting order and in the fielders.
    emit positions->itemClicked(positions->item(fifthsPosition - 1));
    EXPECT_EQ(c.BattingOrderPosition(1, 5), fifthsPosition);
    EXPECT_EQ(c.Fielders(1, fifthsPosition), third);
    checked = true;
    // Spot 3 empty, "Ok" keeps the window open; filled again, the game gets under way.
    window->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(window->isVisible());
    // The man pushed out of spot 5 fills spot 3 and takes the position left open there, which
    // makes the card complete again.
    RosterScreen().SelectedPlayerSlot = fifth;
    emit card->itemDoubleClicked(card->item(2));
    emit card->itemClicked(card->item(2));
    emit positions->itemClicked(positions->item(thirdsPosition - 1));
    EXPECT_EQ(c.BattingOrder(1, 3), fifth);
    window->findChild<QPushButton*>("Command1")->click();
    if (window->isVisible()) {
      ADD_FAILURE() << "the roster stayed open: " << dialogs_.shown.back().text;
      // Hidden by hand after a refusal, so that ShowBBROSTER returns and the test can end.
      window->hide();
    }
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(g.GameUnderWay);
}

// Brings the tab with exactly this caption to the front; if none matches, the page stays as it
// was. A failed ASSERT returns from this helper only, and the caller goes on.
void ShowManagerPage(QWidget* window, const char* caption) {
  auto* strip = window->findChild<QTabWidget*>("SSTab2");
  ASSERT_NE(strip, nullptr);
  for (int i = 0; i < strip->count(); ++i) {
    if (strip->tabText(i) == caption) strip->setCurrentIndex(i);
  }
  QApplication::processEvents();
}

// Spots 3 and 7 trade batter and position in one drag: with the third batter at position 5 and the
// seventh at 8, spot 3 ends with the seventh batter at 8 and spot 7 with the third at 5. The
// positions are then set back by keyboard, leaving only the batters traded.
TEST_F(RosterLineupCardTest, ASpotDraggedOntoAnotherTradesBattersAndPositions) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.GameUnderWay = false;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  const int third = c.BattingOrder(1, 3);
  const int thirdsPosition = c.BattingOrderPosition(1, 3);
  const int seventh = c.BattingOrder(1, 7);
  const int seventhsPosition = c.BattingOrderPosition(1, 7);
  ASSERT_NE(third, seventh);
  ASSERT_GE(thirdsPosition, 2);
  // Both positions must lie from 2 to 9: this keeps the pitcher out of the trade and lets one
  // digit key name each position later.
  ASSERT_LE(thirdsPosition, 9);
  ASSERT_GE(seventhsPosition, 2);
  ASSERT_LE(seventhsPosition, 9);
  dialogs_.yesNoAnswers.assign(8, true);
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* card = window->findChild<QListWidget*>("LineupList");
    ASSERT_NE(card, nullptr);
    // Item rectangles are in viewport coordinates, so the mouse events go to the viewport and not
    // to the list itself.
    const QPoint from = card->visualItemRect(card->item(2)).center();
    const QPoint to = card->visualItemRect(card->item(6)).center();
    QTest::mousePress(card->viewport(), Qt::LeftButton, {}, from);
    // The move between press and release is what sets this apart from a click, which must move
    // nobody.
    QTest::mouseMove(card->viewport(), to);
    QTest::mouseRelease(card->viewport(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
    EXPECT_EQ(c.BattingOrder(1, 3), seventh);
    EXPECT_EQ(c.BattingOrderPosition(1, 3), seventhsPosition);
    EXPECT_EQ(c.BattingOrder(1, 7), third);
    EXPECT_EQ(c.BattingOrderPosition(1, 7), thirdsPosition);
    const std::string name = store::Sides().SidePlayers(1, third).ShortName.Str();
    EXPECT_NE(card->item(6)->text().toStdString().find(name), std::string::npos) << "the card is drawn anew";

    // A click on a row moves nobody and chooses its spot; a digit on the
    // position list gives that spot the position: the two trade positions too.
    auto* positions = window->findChild<QListWidget*>("PositionList");
    ASSERT_NE(positions, nullptr);
    for (const auto& [row, position] : {std::pair{2, thirdsPosition}, std::pair{6, seventhsPosition}}) {
      QTest::mouseClick(card->viewport(), Qt::LeftButton, {}, card->visualItemRect(card->item(row)).center());
      QApplication::processEvents();
      EXPECT_EQ(RosterScreen().SelectedLineupRow, row + 1);
      // Position 5 becomes the key '5'; the sum yields a digit only for 0 to 9.
      QTest::keyClick(positions, static_cast<char>('0' + position));
    }
    EXPECT_EQ(c.BattingOrder(1, 3), seventh) << "clicks move nobody";
    EXPECT_EQ(c.BattingOrderPosition(1, 3), thirdsPosition);
    EXPECT_EQ(c.BattingOrderPosition(1, 7), seventhsPosition);
    // The fielders are indexed by position and hold the player's slot, the reverse of the card, so
    // the two must agree after the keys.
    EXPECT_EQ(c.Fielders(1, thirdsPosition), seventh);
    checked = true;
    window->findChild<QPushButton*>("Command1")->click();
    if (window->isVisible()) {
      ADD_FAILURE() << "the roster stayed open";
      window->hide();
    }
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(g.GameUnderWay);
}

// Follows lineup 3 through its whole life: saved from the card, viewed, put back after spot 1 is
// emptied, renamed, and at last read again from the file.
TEST_F(RosterLineupCardTest, TheCardSavedIntoALineupIsViewedRenamedAndPutBack) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.GameUnderWay = false;
  store::Cursor().CurrentSide = 1;
  const int team = store::Sides().SideTeam[1];
  store::Cursor().CurrentTeam = team;
  const int first = c.BattingOrder(1, 1);
  const int pitcher = c.Fielders(1, 1);
  ASSERT_NE(first, 0);
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    ShowManagerPage(window, "Lineup");
    auto* save = window->findChild<QComboBox*>("SAVELINEUPList");
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(save->count(), 10);
    dialogs_.yesNoAnswers = {true, true};
    // Index 2 is lineup 3. The player's entry for that lineup then holds his batting spot, 1 for
    // the leadoff man.
    emit save->activated(2);
    EXPECT_EQ(store::Sides().SidePlayers(1, first).SavedLineupSpot[3], 1);

    ShowManagerPage(window, "Saved Lineups");
    auto* names = window->findChild<QListWidget*>("ViewPreSetLineupList");
    auto* rows = window->findChild<QListWidget*>("PresetLineupList");
    ASSERT_NE(names, nullptr);
    ASSERT_NE(rows, nullptr);
    emit names->itemClicked(names->item(2));
    ASSERT_GE(rows->count(), 9);
    const std::string name = store::Sides().SidePlayers(1, first).ShortName.Str();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // row begins with "1 ".
    EXPECT_EQ(rows->item(0)->text().toStdString().rfind("1 ", 0), 0u);
    EXPECT_NE(rows->item(0)->text().toStdString().find(name), std::string::npos);

    // Spot 1 emptied; "Use  Lineup Now" puts lineup 3 back around the pitcher.
    c.BattingOrder(1, 1) = 0;
    c.BattingOrderPosition(1, 1) = 0;
    window->findChild<QPushButton*>("UseLineupCommand")->click();
    EXPECT_EQ(c.BattingOrder(1, 1), first) << "lineup 3 is back on the card";
    EXPECT_EQ(c.Fielders(1, 1), pitcher);

    // Registered before the rename button is pressed below, because the dialog opens within that
    // click.
    platform::ActOnNextModal([&](QWidget* rename) {
      auto* third = rename->findChild<QLineEdit*>("RenameText(3)");
      auto* fourth = rename->findChild<QLineEdit*>("RenameText(4)");
      ASSERT_NE(third, nullptr);
      ASSERT_NE(fourth, nullptr);
      third->setText("Road Trip");
      // Spaces alone count as no name. The refusal must keep the dialog open, so that the second
      // save can succeed with both names.
      fourth->setText("  ");
      rename->findChild<QPushButton*>("SAVECommand")->click();
      EXPECT_TRUE(rename->isVisible()) << "a blank name is refused";
      EXPECT_EQ(dialogs_.shown.back().text, "Missing Lineup Name!");
      fourth->setText("Four");
      rename->findChild<QPushButton*>("SAVECommand")->click();
      EXPECT_FALSE(rename->isVisible());
    });
    window->findChild<QPushButton*>("RenameLineupsCommand")->click();
    // The load lists mark the next lineups with "*" and count the spots
    // each fills; the save list shows the plain name.
    const int filled = store::Sides().SavedLineupFill(3, 1);
    EXPECT_GE(filled, 8);
    // An unmarked row has a space where the "*" would stand: nine filled spots give " Road Trip
    // (9)". The check therefore relies on lineup 3 not being a marked one.
    const QString shown = " Road Trip (" + QString::number(filled) + ")";
    EXPECT_EQ(names->item(2)->text(), shown);
    EXPECT_EQ(window->findChild<QComboBox*>("LOADLINEUPList")->itemText(2), shown);
    EXPECT_EQ(save->itemText(2), "Road Trip");
    const int next = store::Managers(team).NextLineupVsLeft;
    // A next lineup outside 1 to 5 counts as lineup 1: 0 gives 1, while 4 stays 4.
    const int marked = next >= 1 && next <= 5 ? next : 1;
    EXPECT_TRUE(names->item(marked - 1)->text().startsWith("*")) << marked;
    checked = true;
    window->hide();
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  // The name in memory is spoiled before the reload, so "Road Trip" can come back only from the
  // file.
  store::TeamLineups(team).LineupNames[3].Set("Changed");
  store::LoadManagerRecords(team);
  EXPECT_EQ(store::TeamLineups(team).LineupNames[3].Str(), "Road Trip") << "the league's file holds the name";
}

// The opponent's list is reached through the pitcher's label, and its first row must open the card
// of the man who bats first for side 2. The cursor must be on side 1 again afterwards.
TEST_F(RosterLineupCardTest, AnOpposingBatterDoubleClickedOpensHisCard) {
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  const int batter = game::Game().Counts.BattingOrder(2, 1);
  ASSERT_NE(batter, 0);
  const store::PlayerRecord& p = store::Sides().SidePlayers(2, batter);
  bool checked = false;
  QString shownName;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* opp = window->findChild<QLabel*>("OppPitcherLabel");
    auto* list = window->findChild<QListWidget*>("OpponentLineupList");
    // A missing widget or an empty list leaves `checked` false, and the ASSERT after the window
    // closes reports it.
    if (opp != nullptr && list != nullptr) {
      QEvent enter(QEvent::Enter);
      // Sent straight to the label in place of real mouse movement; sendEvent returns after the
      // event is handled, so the list can be read at once.
      QApplication::sendEvent(opp, &enter);
      if (list->count() >= 1) {
        platform::ActOnNextModal([&](QWidget* card) {
          // The text is copied out while the card is open, for the comparison made after both
          // windows are gone.
          shownName = card->findChild<QLabel*>("PLAYERLABEL")->text();
          card->hide();
        });
        emit list->itemDoubleClicked(list->item(0));
        checked = true;
      }
    }
    window->hide();
  });
  ShowBBROSTER();
  ASSERT_TRUE(checked) << "the opponent's lineup was shown";
  EXPECT_NE(shownName.indexOf(QString::fromStdString(p.LastName.Str()).trimmed()), -1) << "his card";
  EXPECT_EQ(store::Cursor().CurrentSide, 1) << "the side is put back";
}

}  // namespace
}  // namespace zephra::teams
