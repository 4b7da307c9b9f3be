/*
 * Opens the player card the way a user does, from a double-click on the roster, and checks what
 * the card shows at that moment: filled lists, enabled frames, the background and the fielding
 * grids. Every test passes a callback to OnFirstBattersCard, which queues a handler for the roster
 * window and, inside it, a second one for the card. The callback runs while both windows are open;
 * then the card closes, and after it the roster. The game flag, the setup record and the card
 * state are global, so SetUp and TearDown put back what one test could leave to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/background_texture.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/card/card_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Index into SSTab1 counted from 0, where 0 is the Batting tab.
constexpr int kFieldingTab = 2;

class PlayerCardActivationTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCard();
    // A card an earlier test left built was made before this test's files.
    delete BBPLAYER::Existing();
  }
  void TearDown() override {
    // Cleared here as well as in the card handler: if the card did not open, that handler did not
    // run and the flag would still be set for the next test.
    game::Game().GameInProgress = false;
    // Closing a window does not by itself delete it, so the card and then the roster are deleted
    // here. Deleting a null pointer does nothing, which covers a test that built neither.
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Opens the roster, double-clicks the first batter and runs `act` on his
  // card; `inGame` as if the roster stood behind a game in progress.
  static void OnFirstBattersCard(const std::function<void(QWidget*)>& act, bool inGame = false) {
    // An ASSERT inside a lambda leaves just that lambda, so the two flags are what tells the outer
    // code that a handler ran to its end.
    bool checked = false;
    // The handler has to be queued before OpenBBROSTER is called, because the roster is already
    // dealt with when that call returns and `checked` is tested.
    platform::ActOnNextModal([&](QWidget* window) {
      static_cast<BBROSTER*>(window)->SelectTab("Batters");
      auto* grid = window->findChild<QTableView*>("RosterGrid");
      ASSERT_NE(grid, nullptr);
      bool shown = false;
      platform::ActOnNextModal([&](QWidget* card) {
        act(card);
        game::Game().GameInProgress = false;  // the roster closes as outside a game
        shown = true;
        card->close();
      });
      // Set after the roster is up and right before the double-click, so that the card's opening
      // sees the flag but the roster's opening does not.
      game::Game().GameInProgress = inGame;
      // Row 0 is the first batter on the tab chosen above. The signal is emitted directly, so no
      // mouse position matters, and the card has opened and closed by the time emit returns.
      emit grid->doubleClicked(grid->model()->index(0, 2));
      EXPECT_TRUE(shown);
      checked = true;
      window->close();
    });
    OpenBBROSTER();
    EXPECT_TRUE(checked);
  }
};

// Returns the texts of a combo box in order. A missing box is reported by name and gives an empty
// vector, so the caller's comparison fails too instead of crashing on null.
std::vector<std::string> Entries(QWidget* card, const char* name) {
  std::vector<std::string> entries;
  auto* list = card->findChild<QComboBox*>(name);
  EXPECT_NE(list, nullptr) << name;
  if (list == nullptr) return entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
  return entries;
}

TEST_F(PlayerCardActivationTest, TheManagerListsAreFilledOnOpeningBeforeTheirTabIsChosen) {
  OnFirstBattersCard([](QWidget* card) {
    EXPECT_EQ(card->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0) << "a batter opens on Batting";
    // The first entry of these lists is a run of exactly 53 dashes, standing before the real
    // choices.
    const std::string dashes(53, '-');
    const std::vector<std::string> runs{dashes,   "1 run",  "2 runs", "3 runs", "4 runs", "5 runs",
                                        "6 runs", "7 runs", "8 runs", "9 runs", "10 runs"};
    EXPECT_EQ(Entries(card, "PullRelieverList"), runs);
    EXPECT_EQ(Entries(card, "PullStarterList"), runs);
    const std::vector<std::string> opener{dashes,  "1 batter", "1 out", "0-1 inn", "1 inn", "1-2 inn", "2 inn",
                                          "3 inn", "4 inn",    "5 inn", "6 inn",   "7 inn", "8 inn",   "9 inn"};
    EXPECT_EQ(Entries(card, "PullStarterOpener"), opener);
    const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    EXPECT_EQ(Entries(card, "StartMonthList"), months);
    EXPECT_EQ(Entries(card, "EndMonthList"), months);
    const std::vector<std::string> days = Entries(card, "EndDayList");
    // Must be an ASSERT: front() and back() on an empty vector are undefined.
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), "1");
    EXPECT_EQ(days.back(), "31");
  });
}

// The availability frames follow the game in progress at every opening, not
// only when the manager tab is displayed.
TEST_F(PlayerCardActivationTest, TheAvailabilityFramesAreDisabledWhileAGameIsInProgress) {
  // The game comes first and its absence second, so the second opening also proves that the frames
  // are enabled again after having been disabled.
  for (const bool inGame : {true, false}) {
    SCOPED_TRACE(inGame ? "game in progress" : "no game");
    OnFirstBattersCard([inGame](QWidget* card) {
      for (const char* name : {"AvailabilityFrame", "InactivePeriodsFrame"}) {
        auto* frame = card->findChild<QGroupBox*>(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->isEnabled(), !inGame) << name;
      }
      // Qt reports a widget as disabled when one of its parents is, so this holds whether the list
      // is switched off itself or through a frame around it.
      EXPECT_EQ(card->findChild<QComboBox*>("StartMonthList")->isEnabled(), !inGame);
    }, inGame);
  }
}

// Every opening lists the fifty encyclopedia names with the current one
// chosen, and the choice itself changes nothing.
TEST_F(PlayerCardActivationTest, TheEncyclopediaListShowsTheNamesWithTheCurrentOneChosen) {
  store::SetupRecord& setup = store::Setup();
  setup.EncyclopediaNames[3] = "Dead Ball";
  setup.CurrentEncyclopedia = 3;
  OnFirstBattersCard([](QWidget* card) {
    auto* list = card->findChild<QComboBox*>("EncyclopediaList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 50);
    // Names are numbered from 1 and combo box rows from 0, so encyclopedia 3 is row 3 - 1 = 2.
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->currentText().trimmed(), "Dead Ball");
  });
  // Read after the card has closed, so a write made while filling the list or on closing would
  // show up here.
  EXPECT_EQ(store::Setup().CurrentEncyclopedia, 3);
}

// The card loads the program's texture behind it.
TEST_F(PlayerCardActivationTest, TheCardWearsTheBackgroundPicture) {
  // The picture has to be in place before the card opens, since the card loads it then.
  test::PlaceBackgroundTexture();
  OnFirstBattersCard([](QWidget* card) {
    test::ExpectBackgroundTexture(card);
  });
}

// The "?" is a square as tall as the range grid's heading row, 2 pixels
// right of the grid on opening and 1 once the fielding tab has been shown.
TEST_F(PlayerCardActivationTest, TheFieldingMarkSitsBesideTheRangeGridAtItsHeadingHeight) {
  OnFirstBattersCard([](QWidget* card) {
    card->findChild<QTabWidget*>("SSTab1")->tabBar()->setCurrentIndex(kFieldingTab);
    // Lets pending layout and paint events run, so that the positions read below are those of the
    // displayed tab.
    QApplication::processEvents();
    auto* range = card->findChild<QTableWidget*>("RangeGrid");
    auto* mark = card->findChild<QLabel*>("FieldingMouseOverLabel");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(mark, nullptr);
    // Height and width are both compared with row 0, the heading row, which makes the mark a
    // square.
    EXPECT_EQ(mark->height(), range->rowHeight(0));
    EXPECT_EQ(mark->width(), range->rowHeight(0));
    EXPECT_EQ(mark->y(), range->y());
    // The gap runs from the grid's right edge to the mark's left edge: a grid at x 10 and 200 wide
    // ends at 210, so the mark would be at 211.
    EXPECT_EQ(mark->x() - (range->x() + range->width()), 1);
    test::SaveWindowShots(*card, "fielding");
  });
  // A second opening in the same test shows that the gap narrowed by the fielding tab is set back
  // to its opening value.
  OnFirstBattersCard([](QWidget* card) {
    card->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
    auto* mark = card->findChild<QLabel*>("FieldingMouseOverLabel");
    EXPECT_EQ(PlayerCard().FieldingMark.GapTwips, 30) << "each opening places it 30 twips off";
    // There are 15 twips to a pixel here, so the 30 twips above are the 2 pixels of the opening
    // gap, and the side is converted in the same way.
    EXPECT_EQ(mark->width(), PlayerCard().FieldingMark.SideTwips / 15);
  });
}

// The range ratings read from the left beside their positions; the other
// grids' numbers still line up on the right.
TEST_F(PlayerCardActivationTest, TheRangeRatingsReadFromTheLeft) {
  OnFirstBattersCard([](QWidget* card) {
    card->findChild<QTabWidget*>("SSTab1")->tabBar()->setCurrentIndex(kFieldingTab);
    QApplication::processEvents();
    auto* range = card->findChild<QTableWidget*>("RangeGrid");
    ASSERT_NE(range, nullptr);
    int ratings = 0;
    // Row 0 holds the headings, so the ratings start at row 1. Positions without a rating are
    // skipped.
    for (int row = 1; row < range->rowCount(); ++row) {
      const QTableWidgetItem* item = range->item(row, 1);
      if (item == nullptr || item->text().isEmpty()) continue;
      ++ratings;
      EXPECT_FALSE(item->textAlignment() & Qt::AlignRight) << "row " << row << " reads " << item->text().toStdString();
    }
    // Without this count, a grid of empty cells would pass, since the loop would have compared
    // nothing.
    EXPECT_GT(ratings, 0) << "the first batter has a range rating";
    auto* hidden = card->findChild<QTableWidget*>("HiddenRangeGrid");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->item(1, 1)->textAlignment() & Qt::AlignRight) << "the hidden grid's range values";
  });
}

}  // namespace
}  // namespace zephra::teams
