/*
 * Drives the roster window's player grid with mouse and keyboard events and checks what must
 * follow it: the photo strip, the floating card beside the picked row, and the grid's own text
 * after the player card closes. One parameterized test opens the window and hands it to a case
 * function from inside the modal callback, because the opener returns only once the window has
 * closed. The cases share global state (the loaded sides, the cursor and the roster screen's
 * selection), which the fixture sets before the window opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

class RosterGridHandlersTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    // The roster opens outside a game on team 1, and the cases then read that club's players as
    // side 1.
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    // The windows go before the base fixture tears down the data they show. Deleting a null
    // pointer does nothing, so a case that never opened the player card needs no check here.
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

QTableView* GridOf(BBROSTER& roster) { return roster.findChild<QTableView*>("RosterGrid"); }

// The slots of the strip's shown places, left to right.
std::vector<int> StripSlots(BBROSTER& roster) {
  std::vector<int> places;
  // Labels are numbered from 1 and the first one missing or hidden ends the strip: with 1 to 5
  // visible and 6 hidden, five slots come back.
  for (int k = 1;; ++k) {
    auto* label = roster.findChild<QLabel*>(QString("PlayerImageLabel(%1)").arg(k));
    if (label == nullptr || !label->isVisible()) break;
    places.push_back(label->property("stripSlot").toInt());
  }
  return places;
}

// Sorting by the name heading, twice: the photos follow the grid's rows.
void SortThePhotoStrip(BBROSTER& roster) {
  QTableView* grid = GridOf(roster);
  QHeaderView* header = grid->horizontalHeader();
  // The middle of column 2's heading in viewport coordinates: a left edge at 60 and a width of 120
  // give x = 120.
  const QPoint name(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QApplication::processEvents();
    const std::vector<int> strip = StripSlots(roster);
    // An empty strip would let the loop below pass without comparing anything.
    ASSERT_GE(strip.size(), 2u);
    for (std::size_t k = 0; k < strip.size(); ++k) {
      // Place k + 1 of the strip must show the same slot as grid row k, after the second sort as
      // well as the first.
      EXPECT_EQ(strip[k], roster.GridModel().SlotAt(static_cast<int>(k))) << "click " << click << ", place " << k + 1;
    }
  }
}

// A name changed while the card was open shows in the grid afterwards, and
// the roster date's availability is taken afresh.
void ComeBackFromTheCard(BBROSTER& roster) {
  QTableView* grid = GridOf(roster);
  const int slot = roster.GridModel().SlotAt(0);
  ASSERT_GE(slot, 1);
  // A reference, so the callback below edits the loaded record itself and not a copy.
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* card) {
    p.LastName.Set("Renamed");
    // The 1 is a marker: the check for 0 further down passes only if the value was worked out
    // again after the card closed.
    store::Sides().PlayerAvailability(1, slot) = 1;
    shown = true;
    card->hide();
  });
  const QRect cell = grid->visualRect(grid->model()->index(0, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_TRUE(shown);
  // Looked up again by slot, since the redraw need not leave him at row 0.
  const int row = roster.RowOfSlot(slot);
  ASSERT_GE(row, 0);
  EXPECT_NE(grid->model()->index(row, 2).data().toString().indexOf("Renamed"), -1);
  EXPECT_EQ(store::Sides().PlayerAvailability(1, slot), 0);
  EXPECT_FALSE(roster.findChild<QWidget*>("DragPicture")->isVisible()) << "no floating card is left";
  EXPECT_EQ(store::Cursor().PlayerSlot, 0);
  EXPECT_EQ(grid->currentIndex().row(), row) << "his row is still the current one";
}

// Rows picked by the keyboard: the card names the row's player beside his
// row, inside the window and clear of its menu bar, and it steps aside while
// the player card has the user.
void PickRowsByTheKeyboard(BBROSTER& roster) {
  QTableView* grid = GridOf(roster);
  auto* card = roster.findChild<QWidget*>("DragPicture");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
  // From row 0, three presses of Down reach row 3, the row read below.
  for (int press = 0; press < 3; ++press) QTest::keyClick(grid, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_TRUE(card->isVisible());
  const int slot = roster.GridModel().SlotAt(3);
  ASSERT_EQ(RosterScreen().SelectedPlayerSlot, slot);
  const std::string last = store::Sides().SidePlayers(1, slot).LastName.Str();
  EXPECT_NE(roster.findChild<QLabel*>("DragLabel")->text().indexOf(QString::fromStdString(last)), -1);
  const QRect cell = grid->visualRect(grid->model()->index(3, 2));
  // The cell's rectangle is relative to the grid's viewport; it is moved into the window's
  // coordinates to be comparable with the card's geometry.
  const QRect row(grid->viewport()->mapTo(&roster, cell.topLeft()), cell.size());
  EXPECT_FALSE(card->geometry().intersects(roster.findChild<QMenuBar*>()->geometry())) << "clear of the menu bar";
  EXPECT_TRUE(roster.rect().contains(card->geometry()));
  EXPECT_GE(card->y(), row.top()) << "beside the picked row";
  // With a row top of 200 and a height of 20, the bottom is 219, so the card's top may lie from
  // 200 to 259.
  EXPECT_LE(card->y(), row.bottom() + 2 * row.height()) << "beside the picked row";
  // Starts as true, so the last check also fails if the player card never opens.
  bool standing = true;
  platform::ActOnNextModal([&](QWidget* playerCard) {
    QApplication::processEvents();
    standing = card->isVisible();
    playerCard->hide();
  });
  const QPoint next = grid->visualRect(grid->model()->index(4, 2)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, next);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, next);
  EXPECT_FALSE(standing) << "the card does not stand over the roster while the player card is up";
}

struct HandlerCase {
  const char* name;
  void (*act)(BBROSTER&);
};

// Each entry becomes a test of its own; the names must still differ once all but letters and
// digits are dropped.
const HandlerCase kCases[] = {
    {"a heading's sort rearranges the photo strip", SortThePhotoStrip},
    {"the grid is drawn again after the player card", ComeBackFromTheCard},
    {"a row picked by the keyboard shows its card beside it", PickRowsByTheKeyboard},
};

class RosterGridHandlerCases : public RosterGridHandlersTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(RosterGridHandlerCases, TheGridAnswersTheMouseAsAUserMeetsIt) {
  store::Setup().RosterPhotos = 1;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    // The cast is unchecked: the next modal must be the roster window.
    auto& roster = *static_cast<BBROSTER*>(window);
    roster.SelectTab("Batters");
    roster.resize(1400, 900);
    QApplication::processEvents();
    // A failed ASSERT leaves only the case function; the window is still closed below, and the
    // recorded failure still fails the test.
    GetParam().act(roster);
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Handlers, RosterGridHandlerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c) {
                             // "a heading's sort" becomes "aheadingssort", as test names may not
                             // hold spaces or quotes. The cast matters because isalnum is
                             // undefined for negative char values.
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace zephra::teams
