/*
 * Checks the game window's option menus against the real menu bar: where each submenu hangs, what
 * its items are called, and what triggering them does to the settings. The fixture starts a
 * two-person demo game with the small screen layout and manual entry allowed. Tests find actions
 * by object name and trigger them directly, without opening a menu, then read the setup record,
 * the game state or the screen table. The last test covers the manual-entry switch, whose position
 * depends on the screen size.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "narration/startup_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

// A demo game of two people in the game window, manual entry allowed.
class DisplayMenusWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    game::Game().GameUnderWay = true;
    store::Setup().PlaySpeed = 0;
    // The last test switches the screen size and expects 1, so it has to start from 0.
    store::Setup().DiamondSize = 0;
    store::League().LeagueRules.AllowManualEntry = 1;
    store::SaveLeagueRules();
  }

  // Separators are left out, so first() and last() on the result give real entries.
  static QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
      if (!item->isSeparator()) captions << item->text();
    }
    return captions;
  }

  // Returns null both when the entry is missing, which is also recorded as a failure, and when the
  // entry has no submenu.
  static QMenu* Submenu(QWidget& window, const char* name) {
    auto* entry = window.findChild<QAction*>(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry == nullptr ? nullptr : entry->menu();
  }

  static QAction* Item(QWidget& window, const QString& name) {
    auto* item = window.findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
  }
};

// Each option submenu stands where the person looks for it, by its caption,
// with its items in order under their array's names.
TEST_F(DisplayMenusWindowTest, TheOptionMenusStandOnTheMenuBarTheDisplayMenuAndTheQuickMenu) {
  BBPLAYGAME& window = Drawn();
  struct Case {
    // Object names find the submenu entry and its items, while the parent and caption are the
    // texts a person reads. Items are numbered from first: first 1 and count 9 means names (1) to
    // (9), first 0 and count 4 means (0) to (3).
    const char* submenu;
    const char* parent;  // the menu it is an entry of; "" the menu bar
    const char* caption;
    const char* items;
    int first;
    int count;
  };
  const Case cases[] = {
      {"MainDisplayPlayerLabelsMenu", "Display", "Fielder Labels", "DisplayFielderLabelsMenu", 1, 7},
      {"MainDisplayChalkboardPlayerLabelsMenu", "Display", "Chalkboard Labels", "DisplayChalkboardLabelsMenu", 1, 8},
      {"MainPlayerPhotosMenu", "Display", "Player Photos", "PlayerPhotosMenu", 1, 9},
      {"MainDisplayScoreboardMenu", "Display", "Scoreboard", "DisplayScoreboardMenu", 1, 6},
      {"MiscDisplayMainMenu", "Display", "Misc", "DisplayMiscMenu", 1, 14},
      {"MainDisplayLineupMenu", "", "Lineup Display", "LineupMenu", 1, 10},
      {"ChalkboardIconMainMenu", "Quick", "Chalkboard Icon", "ChalkboardIconSizeSubMenu", 0, 4},
      {"LineupDisplayMain", "Quick", "Team Lineup - Full Screen", "LineupDisplaySubMenu", 0, 5},
      {"ZoomOptionsMenu", "Quick", "Zoom Options", "PauseOptionMenu", 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submenu);
    auto* entry = window.findChild<QAction*>(c.submenu);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->menu(), nullptr);
    EXPECT_EQ(entry->text(), c.caption);
    // An empty parent means the entry sits on the menu bar itself. Otherwise holder starts as null
    // and the loop below finds the top menu by its visible caption.
    const QWidget* holder = std::string(c.parent).empty() ? static_cast<QWidget*>(window.menuBar()) : nullptr;
    if (holder == nullptr) {
      for (const QAction* top : window.menuBar()->actions()) {
        if (top->text() == c.parent) holder = top->menu();
      }
    }
    ASSERT_NE(holder, nullptr) << c.parent;
    EXPECT_TRUE(holder->actions().contains(entry)) << c.parent;
    const QList<QAction*> items = entry->menu()->actions();
    // The count must match before the loop indexes the items. A separator is an action too, so
    // adding one to these submenus would change the count and shift the names.
    ASSERT_EQ(items.size(), c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(items[i]->objectName(), QString("%1(%2)").arg(c.items).arg(c.first + i));
    }
  }
  EXPECT_EQ(Captions(Submenu(window, "MainDisplayLineupMenu")).first(), "Real Stats");
  EXPECT_EQ(Captions(Submenu(window, "LineupDisplayMain")).last(), "Human Coached Teams");
  EXPECT_EQ(Captions(Submenu(window, "ChalkboardIconMainMenu")).last(), "Player Photo + Name");
  EXPECT_EQ(Captions(Submenu(window, "ZoomOptionsMenu")).first(), "Pause With Runners On Base");
  // The Display menu ends with its command; pitch by pitch is a Quick entry.
  auto* display = window.findChild<QMenu*>("DisplayMenu");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->actions().last()->objectName(), "OpeningPlayBallMessageMenu");
  auto* quick = window.findChild<QMenu*>("QuickOptionsMenu");
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->actions().contains(Item(window, "PitchByPitchMenu")));
  EXPECT_FALSE(window.findChild<QMenu*>("PlayGameOption")->actions().contains(Item(window, "PitchByPitchMenu")));
}

// The Quick menu's items change their settings; the zoom pauses keep their
// check marks.
TEST_F(DisplayMenusWindowTest, QuickMenuItemsChangeTheirSettings) {
  BBPLAYGAME& window = Drawn();
  store::SetupRecord& prefs = store::Setup();
  // A known start, so that the first trigger must turn the pause on and the second off, with the
  // check mark following both times.
  prefs.GamePauseOption2 = 0;
  Item(window, "ChalkboardIconSizeSubMenu(2)")->trigger();
  EXPECT_EQ(prefs.ChalkboardSize, 2);
  Item(window, "LineupDisplaySubMenu(3)")->trigger();
  EXPECT_EQ(prefs.FullScreenLineupDisplayChoice, 3);
  QAction* pause = Item(window, "PauseOptionMenu(2)");
  pause->trigger();
  EXPECT_EQ(prefs.GamePauseOption2, 1);
  EXPECT_TRUE(pause->isChecked());
  pause->trigger();
  EXPECT_EQ(prefs.GamePauseOption2, 0);
  EXPECT_FALSE(pause->isChecked());
  // Read beforehand because the command flips the mode, so the expected value depends on where it
  // stood.
  const int mode = game::Game().PitchByPitchMode;
  Item(window, "PitchByPitchMenu")->trigger();
  EXPECT_EQ(game::Game().PitchByPitchMode, mode == 0 ? 1 : 0);
  // The stored value is one less than this item's index: item 3 gives 2. The chalkboard and
  // full-screen lineup arrays start at 0, and their index is stored as it is.
  Item(window, "LineupMenu(3)")->trigger();
  EXPECT_EQ(prefs.LineupDisplayTypeSmall, 2);
}

// Switching the screen size lays the manual-entry switch out for the new
// layout at once.
TEST_F(DisplayMenusWindowTest, SwitchingToFullScreenPlacesTheManualEntrySwitchAgain) {
  BBPLAYGAME& window = Drawn();
  // Places the switch for the small layout and passes the table on to the window, so the
  // comparison starts from a settled position.
  LocateManualEntryPictureAndButton();
  window.ApplyTable();
  // A copy of the rectangle, which the switch to full screen cannot change afterwards.
  const TwipsRect before = GameScreen().Get("ManualEntryOnOffCommand").Rect;
  Item(window, "QuickScreenSizeMenu")->trigger();
  ASSERT_EQ(store::Setup().DiamondSize, 1);
  const TwipsRect after = GameScreen().Get("ManualEntryOnOffCommand").Rect;
  // A move along either axis is enough, since the two layouts may share one coordinate.
  EXPECT_TRUE(after.Left != before.Left || after.Top != before.Top);
  // Placed as the full layout places it: a second placement moves nothing.
  LocateManualEntryPictureAndButton();
  // Had the menu command left the old placement in the table, this second call would move the
  // switch and the two comparisons below would fail.
  const TwipsRect again = GameScreen().Get("ManualEntryOnOffCommand").Rect;
  EXPECT_DOUBLE_EQ(again.Left, after.Left);
  EXPECT_DOUBLE_EQ(again.Top, after.Top);
  EXPECT_TRUE(GameScreen().Get("ManualEntryOnOffCommand").Visible);
}

}  // namespace
}  // namespace zephra::gamescreen
