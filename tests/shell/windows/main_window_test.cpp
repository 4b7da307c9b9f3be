/*
 * Opens the main window on the shipped demo league and drives it as a user would, by clicks, keys
 * and menu actions, finding its controls by object name. Where a second window is to open, the
 * test first installs a handler with platform::ActOnNextModal, because the click or trigger runs
 * that handler before it comes back. The handler looks at the window, hides it or presses its OK
 * button, and leaves its findings in local variables for the test to check. Game, team and folder
 * data are program-wide state shared with the window, so the tests change them directly.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/run_state_marker.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_tree_state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

class MainWindowTest : public test::DataTreeTest {
 protected:
  // The order matters: the base fixture comes first, the shell state is reset before a league is
  // opened, and LeagueFolder is read for the recent-leagues list after the demo league is open.
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    // The demo league is the active one of the recent-leagues list.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }

  // A name that finds no menu gives false, the same as a disabled menu. An expectation of false
  // therefore means something where the same name has given true before, as in the test of the
  // locked menus.
  static bool MenuEnabled(BBMAIN& window, const char* name) {
    QMenu* menu = window.findChild<QMenu*>(name);
    return menu != nullptr && menu->menuAction()->isEnabled();
  }

  // Read in binary so that the line end stays "\r\n" and can be compared byte for byte. A file
  // that cannot be opened gives an empty string.
  static std::string Marker() {
    std::ifstream in(RunStateMarkerPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Opening the main window twice: a league file is written only when its
// bytes change, so the second opening writes none.
TEST_F(MainWindowTest, OpeningTheMainWindowWritesNoLeagueFileWhoseBytesItDoesNotChange) {
  namespace fs = std::filesystem;
  const fs::path league = store::Folders().LeagueFolder;
  // A day back is far enough that a write made during the test leaves a clearly different time on
  // the file.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  // The window lives inside the lambda, so each call is a whole opening and closing. The ASSERT
  // leaves the lambda alone, not the test around it.
  const auto open = [] {
    BBMAIN window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ActivateBBMAIN();
  };
  // Maps each file name to its bytes and its write time. Subfolders are skipped and not searched.
  const auto snapshot = [&] {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const fs::directory_entry& e : fs::directory_iterator(league)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[e.path().filename().string()] = {bytes.str(), e.last_write_time()};
    }
    return files;
  };
  for (const fs::directory_entry& e : fs::directory_iterator(league)) {
    if (e.is_regular_file()) fs::last_write_time(e.path(), past);
  }
  // Taken after the files were dated back, so the bytes kept here belong to files that carry the
  // time `past`.
  const auto before = snapshot();
  open();
  open();
  const auto after = snapshot();
  for (const auto& [name, file] : after) {
    const auto old = before.find(name);
    // A file that the openings created has no earlier bytes to compare with, so it is passed over.
    // So is one whose bytes differ, since writing that one was justified.
    if (old == before.end()) continue;
    if (old->second.first == file.first) {
      EXPECT_EQ(file.second, past) << name << " rewritten unchanged";
    }
  }
}

TEST_F(MainWindowTest, BarMenusLocksACommandsWindowAndTheCloseBox) {
  BBMAIN window;
  // The callback counts where the program would end, so the test can tell that opening a tool
  // window leaves the count at 0 and closing the main window makes it 1.
  int ended = 0;
  window.SetProgramEnd([&] { ++ended; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  ActivateBBMAIN();
  auto* label = window.findChild<QLabel*>("CurrentLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(label->text().trimmed().isEmpty());

  for (int i = 0; i <= 16; ++i) {
    EXPECT_NE(window.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i)), nullptr) << i;
  }
  EXPECT_EQ(window.findChild<QAbstractButton*>("MainCommand(3)")->text(), "Coach/GM");
  auto* players = window.findChild<QMenu*>("ReportsMainPlayers");
  ASSERT_NE(players, nullptr);
  // Asserted rather than expected because actions()[14], the fifteenth entry, is read next and
  // would be out of range in a shorter menu.
  ASSERT_EQ(players->actions().size(), 15);
  EXPECT_EQ(players->actions()[14]->text(), "What If");
  EXPECT_EQ(window.findChild<QAction*>("ReportsSubPlayers(1)")->text(), "Database");
  auto* import = window.findChild<QMenu*>("ImportMainMenu");
  ASSERT_NE(import, nullptr);
  ASSERT_EQ(import->actions().size(), 7);
  EXPECT_EQ(window.findChild<QAction*>("ImportMenu(7)")->text(), "User Created Player Spreadsheet");

  // InternetMenu and UTILITIES are left out on purpose: they are checked further down to stay
  // enabled while a game is running.
  const char* locked[] = {"PLAYGAMEMenu", "ORGANIZEMENU", "ReportsMenu", "DraftMainMenu", "BallParksMainMenu",
                          "SETUPMENU", "ImportMainMenu", "ExportMenu", "InstallMenu", "UserModsMenu", "HelpMenu"};
  // A game loaded but no pitch thrown: every menu is on.
  game::Game().GameInProgress = true;
  // The menus are looked at after an activation, so each change of the game state is followed by
  // this call before the checks.
  ActivateBBMAIN();
  for (const char* menu : locked) EXPECT_TRUE(MenuEnabled(window, menu)) << menu;
  // One strike: the game has started.
  game::Game().Counts.Strikes = 1;
  ActivateBBMAIN();
  // The same names gave true a moment ago, so false here means disabled and not missing.
  for (const char* menu : locked) EXPECT_FALSE(MenuEnabled(window, menu)) << menu;
  // Looked up as a QAction, since MenuEnabled searches for QMenu objects.
  EXPECT_FALSE(window.findChild<QAction*>("AboutMenu")->isEnabled());
  EXPECT_TRUE(MenuEnabled(window, "InternetMenu"));
  EXPECT_TRUE(MenuEnabled(window, "UTILITIES"));
  // The game state is program-wide. It goes back to no game and no strikes before the tool window
  // is opened and the main window closed.
  game::Game().GameInProgress = false;
  game::Game().Counts.Strikes = 0;

  // A command's window opens once from its button, with no message.
  dialogs_.shown.clear();
  std::filesystem::create_directories(platform::DeveloperRoot());
  std::vector<std::string> opened;
  platform::ActOnNextModal([&opened](QWidget* form) {
    opened.push_back(form->objectName().toStdString());
    form->hide();
  });
  window.findChild<QPushButton*>("OrvelsToolsCommand")->click();
  // An empty handler replaces the one above, which refers to the local `opened`, so a later modal
  // window cannot reach it.
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, std::vector<std::string>{"BbOrvelsToolForm"});
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(ended, 0);

  // The marker starts from another value, so the "Closed" read below must have been written by
  // closing the window.
  WriteRunStateMarker("Open");
  EXPECT_TRUE(window.close());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

// The scheduled-games window changes the standings; once it has closed the
// main window's activation paints them again, by either road to it, without
// a click on the main window to bring the focus back.
TEST_F(MainWindowTest, TheOpeningScreenIsPaintedAgainWhenTheScheduledGamesWindowCloses) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.resize(1280, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ActivateBBMAIN();
  int team = 0;
  // The loop runs on after a match, but the test for 0 keeps the first club found in league 1.
  for (const int t : store::kTeamNumbers) {
    if (team == 0 && store::Teams(t).InLeague == 1) team = t;
  }
  ASSERT_NE(team, 0);
  // Joins the texts of Slab(1), Slab(2) and so on, each followed by "|", and stops at the first
  // number that has no label. Two results differ as soon as one label's text does.
  const auto standings = [&window] {
    QString text;
    for (int i = 1;; ++i) {
      const QLabel* slab = window.findChild<QLabel*>(QString("Slab(%1)").arg(i));
      if (slab == nullptr) return text;
      text += slab->text() + "|";
    }
  };
  // Found by its caption, so the test does not depend on the button's number in the bar.
  QAbstractButton* play = nullptr;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->objectName().startsWith("MainCommand(") && button->text() == "Play") play = button;
  }
  ASSERT_NE(play, nullptr);
  struct Road {
    const char* name;
    std::function<void()> open;
  };
  const Road roads[] = {
      {"the bar's Play", [play] { play->click(); }},
      {"Play > Scheduled League Game", [&window] { window.findChild<QAction*>("SCHEDULEDGAME")->trigger(); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // Read anew for each road, because the first road has already added five wins; the second goes
    // from five extra to ten and must change the text again.
    const QString before = standings();
    std::string opened;
    platform::ActOnNextModal([&](QWidget* games) {
      opened = games->objectName().toStdString();
      // The day's games: the club won five more.
      store::Teams(team).Wins = static_cast<std::int16_t>(store::Teams(team).Wins + 5);
      // The record is written while the games window is still up, so the change is complete before
      // the main window comes back.
      store::WriteTeamRecord(team);
      games->hide();
    });
    // Questions asked on the way are answered yes. assign replaces what the previous road left
    // over, so both roads start with four answers.
    dialogs_.yesNoAnswers.assign(4, true);
    dialogs_.shown.clear();
    road.open();
    // Lets the pending activation and painting run. ActivateBBMAIN is not called here, since the
    // point is that the standings change without such help.
    QApplication::processEvents();
    // If another window or none opened, the first recorded message is printed, as it may tell what
    // stood in the way.
    EXPECT_EQ(opened, "BBAUTOPLAY") << (dialogs_.shown.empty() ? "" : dialogs_.shown.front().text);
    EXPECT_NE(standings(), before);
  }
}

// The program end is replaced by a counter, so the window outlives each way out and the next can
// be tried on it. Escape, the menu entry and button 16 each add exactly one, which gives 1, 2 and
// 3.
TEST_F(MainWindowTest, EscAndTheExitMenuEndTheProgram) {
  BBMAIN window;
  int ended = 0;
  window.SetProgramEnd([&] { ++ended; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(ended, 1);
  window.findChild<QAction*>("EXITMENU")->trigger();
  EXPECT_EQ(ended, 2);
  QTest::mouseClick(window.findChild<QAbstractButton*>("MainCommand(16)"), Qt::LeftButton);
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

// Every caption of the bar shows whole, at the window's own size and on a
// screen of 1024 by 768.
TEST_F(MainWindowTest, TheBarCaptionsShowWhole) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The list is built once, before the first resize, so window.size() is the size the window
  // opened with.
  for (const QSize size : {window.size(), QSize(1024, 768)}) {
    window.resize(size);
    QApplication::processEvents();
    for (int i = 0; i <= 16; ++i) {
      auto* button = window.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i));
      // Four pixels are kept spare: a caption 60 pixels wide needs a button of at least 64.
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, button->width())
          << button->text().toStdString() << " at " << size.width();
    }
  }
}

// User Mods holds the photo-assignment entries in a submenu of their own.
TEST_F(MainWindowTest, ThePhotoAssignmentEntriesSitInTheirOwnUserModsSubmenu) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* mods = window.findChild<QMenu*>("UserModsMenu");
  auto* photos = window.findChild<QMenu*>("PlayerPhotoAssignmentsMenu");
  ASSERT_NE(mods, nullptr);
  ASSERT_NE(photos, nullptr);
  // A submenu appears in its parent's action list as its menuAction, so that is what is searched
  // for.
  EXPECT_TRUE(mods->actions().contains(photos->menuAction()));
  EXPECT_EQ(photos->title(), "Player Photo Assignments");
  const std::pair<const char*, const char*> entries[] = {
      {"SavePlayerPhotoAssignmentsMenu", "Save Photo Assignments"},
      {"RestorePlayerPhotoAssignmentsMenu", "Restore Photo Assignments"},
      {"ImportPhotosFromOtherLeague", "Import Photo Assignments From Past Season"},
  };
  // The count must match exactly, so an entry added to the submenu needs a row in `entries` too.
  // The order of the rows is the order on the menu.
  ASSERT_EQ(photos->actions().size(), std::size(entries));
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const QAction* entry = photos->actions()[static_cast<int>(i)];
    EXPECT_EQ(entry->objectName(), entries[i].first);
    EXPECT_EQ(entry->text(), entries[i].second);
    EXPECT_FALSE(mods->actions().contains(entry)) << entries[i].first;
  }
}

// Setup > "Game Preferences" and the bar's "Setup" open the preferences
// modally with no game loaded: their OK button reads "Ok".
// Organize gathers its two generators of defaults in a "Generate Default"
// submenu, and neither sits under Organize itself.
TEST_F(MainWindowTest, TheDefaultGeneratorsSitInOrganizesGenerateDefaultSubmenu) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* organize = window.findChild<QMenu*>("ORGANIZEMENU");
  auto* defaults = window.findChild<QMenu*>("GENERATELEAGUEDEFAULT");
  ASSERT_NE(organize, nullptr);
  ASSERT_NE(defaults, nullptr);
  EXPECT_TRUE(organize->actions().contains(defaults->menuAction()));
  EXPECT_EQ(defaults->title(), "Generate Default");
  const std::pair<const char*, const char*> entries[] = {
      {"DEFAULTPLAYERRATINGS", "Player Ratings"},
      {"DEFAULTMANAGERS", "Team Managers"},
  };
  ASSERT_EQ(defaults->actions().size(), std::size(entries));
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const QAction* entry = defaults->actions()[static_cast<int>(i)];
    EXPECT_EQ(entry->objectName(), entries[i].first);
    EXPECT_EQ(entry->text(), entries[i].second);
    // Finding the entry in the submenu does not rule out a second place, so the parent's own list
    // is searched as well.
    EXPECT_FALSE(organize->actions().contains(entry)) << entries[i].first;
  }
}

TEST_F(MainWindowTest, GamePreferencesOpenWithNoGameLoaded) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto open = [&](const std::function<void()>& route) {
    // Set to true before each route, so the false checked at the end must come from opening or
    // leaving the preferences.
    game::Game().GameUnderWay = true;
    QString ok;
    bool modal = false;
    // The texts are copied while the window is up and checked after the route returns. If the
    // handler never runs, `modal` stays false and `ok` empty, and the checks below fail.
    platform::ActOnNextModal([&](QWidget* shown) {
      ASSERT_NE(qobject_cast<gamescreen::BBGAMESETUP*>(shown), nullptr);
      modal = shown->isModal();
      ok = shown->findChild<QPushButton*>("Command1")->text();
      shown->findChild<QPushButton*>("Command1")->click();
      EXPECT_FALSE(shown->isVisible());
    });
    route();
    EXPECT_TRUE(modal);
    EXPECT_EQ(ok, "Ok");
    EXPECT_FALSE(game::Game().GameInProgress);
    EXPECT_FALSE(game::Game().GameUnderWay);
  };
  open([&] { window.findChild<QAction*>("GAMEPREFERENCESMENU")->trigger(); });
  open([&] { QTest::mouseClick(window.findChild<QAbstractButton*>("MainCommand(14)"), Qt::LeftButton); });
  EXPECT_TRUE(dialogs_.shown.empty());
}

// The preferences open no larger than the screen's free area, and on a
// screen of 1024 by 768 every control of every page and the OK button lie
// inside the window.
TEST_F(MainWindowTest, GamePreferencesFitAScreenOf1024By768) {
  BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* shown) {
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // The window's minimum may exceed the screen. With 800 pixels free and a minimum width of
    // 1000, a width of up to 1000 passes; with 1200 free, the limit is 1200.
    EXPECT_LE(shown->width(), std::max(available.width(), shown->minimumSizeHint().width()));
    EXPECT_LE(shown->height(), std::max(available.height(), shown->minimumSizeHint().height()));
    shown->resize(1024, 768);
    auto* tabs = shown->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // Positions are mapped to the window first, because a control's own coordinates are relative
    // to its parent. In a window 1024 wide, a control 40 wide at x 1000 would reach 1040 and fail.
    const auto inside = [shown](QWidget* control) {
      return shown->rect().contains(QRect(control->mapTo(shown, QPoint(0, 0)), control->size()));
    };
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QApplication::processEvents();
      // A page that needs more room would push the window beyond the size just given, so the size
      // is checked again on each tab.
      EXPECT_EQ(shown->size(), QSize(1024, 768)) << tabs->tabText(tab).toStdString();
      for (QWidget* control : tabs->currentWidget()->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisible()) continue;
        EXPECT_TRUE(inside(control)) << tabs->tabText(tab).toStdString() << " " << control->objectName().toStdString();
      }
    }
    EXPECT_TRUE(inside(shown->findChild<QPushButton*>("Command1")));
    // Set after the last check, so a handler that never ran or left early at an ASSERT shows up as
    // false outside.
    checked = true;
    shown->findChild<QPushButton*>("Command1")->click();
  });
  window.findChild<QAction*>("GAMEPREFERENCESMENU")->trigger();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::shell
