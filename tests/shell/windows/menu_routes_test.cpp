#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window.h"
#include "gamescreen/windows/roster_lineups.h"
#include "narration/startup_tables.h"
#include "platform/qt_modal.h"
#include "platform/windows_to_build.h"
#include "reports/windows/stat_report_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/roster_hints_seen.h"
#include "teams/windows/roster_window.h"

// Every entry of the main window's menus and bar, the game window's menus
// (the right-click menus are two of them), the roster screen's menus and
// the scheduled-games and playoffs windows' commands, taken the way a
// person takes it: the action triggered, the button clicked. Each entry
// opens its window, does its work, or tells that its window is not built
// yet, and then only for a window of the table of windows still to build.
namespace zephra::shell {
namespace {

enum class Does {
  Open,    // opens the window named
  Notice,  // "<name> is not built yet."
  Work,    // does its work: no window of its own, no notice
  Off,     // not offered here: the entry is disabled
};

struct Route {
  std::string_view Window;  // the window walked
  std::string_view Entry;   // the control's name, or "Menu > Caption" for one without
  Does What;
  std::string_view Name = {};  // the window opened or named by the notice
  int Yes = 0;                 // questions answered "yes" first
};

// clang-format off
constexpr Route kRoutes[] = {
    {"BBMAIN", "MainCommand(0)", Does::Open, "BBAUTOPLAY"},
};
// clang-format on

// The class of a window without its namespaces.
std::string ClassOf(const QObject* object) {
  int status = 0;
  const char* mangled = typeid(*object).name();
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? name.get() : mangled;
  const std::size_t colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

constexpr std::string_view kNotBuilt = " is not built yet.";

// What an entry did: the windows it opened (modal or not) and the windows
// its notices named.
struct Seen {
  std::vector<std::string> Windows;
  std::vector<std::string> Notices;
  bool Enabled = true;
};

std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && qobject_cast<QMenu*>(widget) == nullptr) shown.insert(widget);
  }
  return shown;
}

// Takes the entry, closing what it opens: the first modal window at once,
// one that opens inside it unseen, a window left open after it.
Seen Take(test::RecordingDialogs& dialogs, const std::function<bool()>& take) {
  Seen seen;
  const std::size_t told = dialogs.shown.size();
  const std::set<QWidget*> before = ShownWindows();
  platform::ActOnNextModal([&seen](QWidget* window) {
    seen.Windows.push_back(ClassOf(window));
    window->hide();
  });
  seen.Enabled = take();
  QApplication::processEvents();
  platform::ActOnNextModal({});
  for (QWidget* window : ShownWindows()) {
    if (before.contains(window)) continue;
    seen.Windows.push_back(ClassOf(window));
    window->hide();
  }
  for (std::size_t i = told; i < dialogs.shown.size(); ++i) {
    const std::string& text = dialogs.shown[i].text;
    if (text.ends_with(kNotBuilt)) seen.Notices.push_back(text.substr(0, text.size() - kNotBuilt.size()));
  }
  return seen;
}

std::string RowFor(std::string_view window, const std::string& entry, const Seen& seen) {
  std::string row = "{\"" + std::string(window) + "\", \"" + entry + "\", ";
  if (!seen.Enabled) return row + "Does::Off},";
  if (!seen.Notices.empty()) return row + "Does::Notice, \"" + seen.Notices.front() + "\"},";
  if (!seen.Windows.empty()) return row + "Does::Open, \"" + seen.Windows.front() + "\"},";
  return row + "Does::Work},";
}

const Route* RouteOf(std::string_view window, const std::string& entry) {
  for (const Route& route : kRoutes) {
    if (route.Window == window && route.Entry == entry) return &route;
  }
  return nullptr;
}

// Checks what the entry did against its row; an entry without a row fails
// with the row it needs.
void Check(std::string_view window, const std::string& entry, const Seen& seen) {
  for (const std::string& notice : seen.Notices) {
    EXPECT_NE(platform::SubsystemBuilding(notice), 0)
        << entry << ": the notice names " << notice << ", which is not in the table of windows still to build";
  }
  const Route* route = RouteOf(window, entry);
  if (route == nullptr) {
    ADD_FAILURE() << "no row for " << window << " " << entry << "; it did: " << RowFor(window, entry, seen);
    return;
  }
  const std::string name(route->Name);
  switch (route->What) {
    case Does::Off:
      EXPECT_FALSE(seen.Enabled) << entry;
      return;
    case Does::Open:
      EXPECT_TRUE(std::ranges::find(seen.Windows, name) != seen.Windows.end())
          << entry << " opens " << name << "; it did: " << RowFor(window, entry, seen);
      break;
    case Does::Notice:
      EXPECT_EQ(seen.Notices, std::vector<std::string>{name}) << entry << "; it did: " << RowFor(window, entry, seen);
      break;
    case Does::Work:
      EXPECT_TRUE(seen.Notices.empty() && seen.Windows.empty()) << entry << "; it did: " << RowFor(window, entry, seen);
      break;
  }
  EXPECT_TRUE(seen.Enabled) << entry;
}

// The leaf entries of a menu bar or menu, each with its key: its name, or
// its menu's and its own caption when it has no name.
void LeafEntries(const QList<QAction*>& actions, const QString& menu, std::vector<std::pair<std::string, QAction*>>& out) {
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (action->menu() != nullptr) {
      LeafEntries(action->menu()->actions(), action->text().remove('&'), out);
      continue;
    }
    const QString key = action->objectName().isEmpty() ? menu + " > " + action->text().remove('&') : action->objectName();
    out.emplace_back(key.toStdString(), action);
  }
}

// Walks every menu entry of `window` and every named button of `buttons`,
// `before` putting the state back before each; the number walked.
int Walk(std::string_view name, QWidget* window, test::RecordingDialogs& dialogs, const std::function<void()>& before,
         const std::vector<std::string>& buttons = {}) {
  std::vector<std::pair<std::string, QAction*>> entries;
  if (auto* bar = window->findChild<QMenuBar*>()) LeafEntries(bar->actions(), {}, entries);
  int walked = 0;
  const auto answer = [&dialogs, name](const std::string& entry) {
    dialogs.yesNoAnswers.clear();
    if (const Route* route = RouteOf(name, entry)) dialogs.yesNoAnswers.assign(route->Yes, true);
  };
  for (const auto& [entry, action] : entries) {
    before();
    answer(entry);
    const QPointer<QAction> guarded(action);
    Check(name, entry, Take(dialogs, [&guarded] {
            if (guarded == nullptr || !guarded->isEnabled()) return false;
            guarded->trigger();
            return true;
          }));
    ++walked;
  }
  for (const std::string& button : buttons) {
    before();
    answer(button);
    const QPointer<QAbstractButton> control(window->findChild<QAbstractButton*>(QString::fromStdString(button)));
    EXPECT_NE(control, nullptr) << button;
    Check(name, button, Take(dialogs, [&control] {
            if (control == nullptr || !control->isEnabled()) return false;
            QTest::mouseClick(control, Qt::LeftButton);
            return true;
          }));
    ++walked;
  }
  return walked;
}

// Every window name of the table that a route above opens: the table of
// windows still to build names none of them.
TEST(MenuRoutesTableTest, NoWindowARouteOpensIsStillToBuild) {
  for (const Route& route : kRoutes) {
    const int subsystem = platform::SubsystemBuilding(route.Name);
    if (route.What == Does::Open) {
      EXPECT_EQ(subsystem, 0) << route.Name;
    } else if (route.What == Does::Notice) {
      EXPECT_NE(subsystem, 0) << route.Name;
    }
  }
}

class MenuRoutesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    gamescreen::ResetScreenState();
    gamescreen::InstallGameWindowEntry();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(std::filesystem::path(ZEPHRA_SHIPPED_DATA_DIR) / "pictures");
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    store::Setup().GameWindowEditionSeen = 2026;
    store::Setup().GameScreenEditionSeen = 2026;
  }
  void TearDown() override {
    delete gamescreen::BBPLAYGAME::Instance();
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  static void OutOfAGame() {
    game::GameState& g = game::Game();
    g.GameInProgress = g.GameUnderWay = g.GameOver = false;
    g.PlayoffGame = false;
    store::Cursor().CurrentTeam = 1;
  }

  // Opens the window that the entry of the main window leads to and walks
  // its menus and its named buttons while it is open, showing it again
  // after a command that closed it.
  int WalkFromMain(const char* entry, std::string_view name) {
    BBMAIN main;
    main.show();
    int walked = 0;
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(ClassOf(window), name);
      std::vector<std::string> buttons;
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->objectName().isEmpty() && button->isVisible()) buttons.push_back(button->objectName().toStdString());
      }
      const auto again = [window] {
        if (!window->isVisible()) window->show();
        QApplication::processEvents();
      };
      walked = Walk(name, window, dialogs_, again, buttons);
      window->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
    return walked;
  }

  reports::StatReportWindowDisplay reportWindow_;
};

TEST_F(MenuRoutesTest, EveryEntryOfTheMainWindowOpensItsWindowOrNamesOneStillToBuild) {
  BBMAIN window;
  int ended = 0;
  window.SetProgramEnd([&] { ++ended; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<std::string> bar;
  for (int i = 0; i <= 16; ++i) bar.push_back("MainCommand(" + std::to_string(i) + ")");
  EXPECT_GT(Walk("BBMAIN", &window, dialogs_, OutOfAGame, bar), 150);
  EXPECT_EQ(ended, 3);
}

TEST_F(MenuRoutesTest, EveryEntryOfTheRosterScreenFromOrganizeRosters) {
  EXPECT_GT(WalkFromMain("ModifyTeams", "BBROSTER"), 40);
}

TEST_F(MenuRoutesTest, EveryCommandOfTheScheduledGamesWindow) {
  EXPECT_GT(WalkFromMain("SCHEDULEDGAME", "BBAUTOPLAY"), 8);
}

TEST_F(MenuRoutesTest, EveryCommandOfThePlayoffsWindow) {
  EXPECT_GT(WalkFromMain("PLAYOFFGAMEMENU", "BBPLAYOFFS"), 50);
}

// The game window on a demo league game that two people manage, opened as
// every game on the screen opens: its preferences first, then "Play!".
TEST_F(MenuRoutesTest, EveryEntryOfTheGameWindowAndItsRightClickMenus) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
  g.CurrentMonth = 5;
  g.CurrentDay = 1;
  test::LoadTeamIntoSide(1, 1);
  test::LoadTeamIntoSide(2, 41);
  engine::InitializeGame();
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  gamescreen::ResetGameScreen();
  gamescreen::LoadParkImage();
  platform::ActOnNextModal([this](QWidget* preferences) {
    for (int side = 1; side <= 2; ++side) {
      preferences->findChild<QRadioButton*>(QString("HUMANOption(%1)").arg(side))->setChecked(true);
    }
    preferences->findChild<QPushButton*>("Command1")->click();
    gamescreen::SetLineupsOnRoster(dialogs_, {1, 2});
  });
  gamescreen::ShowGameScreen();
  gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->Activate();

  // A right click on the field pops up the Quick menu, one on the
  // play-by-play the Options menu: both are walked as menus of the bar.
  for (const auto& [picture, menu] : {std::pair{"ParkImage", "QuickOptionsMenu"}, std::pair{"PbpPicture", "PlayGameOption"}}) {
    auto* target = window->findChild<QWidget*>(picture);
    ASSERT_NE(target, nullptr) << picture;
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(5, 5));
    QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr) << picture;
    EXPECT_EQ(shown->objectName(), menu);
    shown->close();
  }
  const auto inTheGame = [window] {
    game::Game().GameInProgress = true;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (!window->isVisible()) window->show();
  };
  EXPECT_GT(Walk("BBPLAYGAME", window, dialogs_, inTheGame), 100);
}

}  // namespace
}  // namespace zephra::shell
