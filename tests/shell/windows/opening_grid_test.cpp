/*
 * Drives the main window and its opening screen against a demo league, the way a user would:
 * choosing lists, clicking grid rows, answering dialogs and triggering menu entries. Each test
 * starts from freshly reset shell state and a league on disk, then checks what became visible,
 * what the dialog recorder caught and what the stores now hold. Modal windows would stop a test,
 * so a handler is armed before the action that opens one and cleared afterwards. The game state,
 * stores and installed handlers are global, so values changed by one step stay in force for the
 * next until they are put back. The last test runs the whole path from previewed game to played
 * result, every menu entry and program exit.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/weather_window.h"
#include "manager/lineups/starting_lineups.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/desktop/web_pages.h"
#include "reports/windows/stat_report_window.h"
#include "shell/button_bar.h"
#include "shell/main_window.h"
#include "shell/opening/game_preview.h"
#include "shell/run_state_marker.h"
#include "shell/state.h"
#include "shell/windows/opening_screen/game_preview_window.h"
#include "shell/windows/opening_screen/games_grid_view.h"
#include "shell/windows/menus/main_openers.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_shell.h"

namespace zephra::shell {
namespace {

class OpeningGridTest : public test::DataTreeTest {
 protected:
  // The base fixture comes first, because the league is opened on the `drive_` it provides. The
  // recent list is filled only after that, from the folder the opened league has set.
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }
  // Undoes the set-up in reverse: shell state goes while the base fixture is still in place.
  void TearDown() override {
    ResetShellState();
    DataTreeTest::TearDown();
  }

  // Reads in binary so that the "\r\n" the tests compare is not turned into "\n" on Windows. If
  // the file cannot be opened, the result is an empty string.
  static std::string Marker() {
    std::ifstream in(RunStateMarkerPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Qt emits `activated` only for a user's choice, not for `setCurrentIndex`, so the signal is
  // sent by hand after the index is set. A failed assertion here leaves only this helper; the
  // calling test goes on.
  static void ChooseList(BBMAIN& window, int view) {
    auto* list = window.findChild<QComboBox*>("StandingsPictureList");
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(view);
    emit list->activated(view);
  }

  // Every bar button and menu entry with an operation: each opens its
  // window (closed at once here) or tells something.
  void OpenEveryEntry(BBMAIN& window) {
    test::RecordingShellOpener shell;
    reports::StatReportWindowDisplay reportWindow;  // as the program installs it
    // Installs itself for its own lifetime and uninstalls on destruction, so no pointer to this
    // local object outlives the walk. Returning true reports the page as opened.
    struct RecordingBrowser : platform::WebBrowser {
      RecordingBrowser() { platform::InstallWebBrowser(this); }
      ~RecordingBrowser() override { platform::InstallWebBrowser(nullptr); }
      bool OpenPage(const std::string& url) override {
        pages.push_back(url);
        return true;
      }
      std::vector<std::string> pages;
    } browser;
    // Performs one action and demands evidence of it. The recorders are emptied first so that an
    // earlier entry's result cannot count for this one, and the game flag is dropped because bar
    // buttons ignore clicks during a game.
    const auto opens = [&](const std::string& what, const std::function<void()>& act) {
      game::Game().GameInProgress = false;
      dialogs_.shown.clear();
      shell.opened.clear();
      browser.pages.clear();
      int modals = 0;
      platform::ActOnNextModal([&](QWidget* w) {
        ++modals;
        w->hide();
      });
      // Windows already visible are noted before the action, so that afterwards only newly shown
      // ones are counted and hidden; the main window itself stays open.
      QWidgetList shown;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) shown.push_back(w);
      }
      act();
      // The handler refers to the local `modals`, so it must not stay armed when the action opened
      // no modal window.
      platform::ActOnNextModal({});
      // A window that is not modal opens beside the main window: closed here too.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !shown.contains(w)) {
          ++modals;
          w->hide();
        }
      }
      EXPECT_TRUE(modals > 0 || !dialogs_.shown.empty() || !shell.opened.empty() || !browser.pages.empty()) << what;
    };
    // Entries a person cannot choose here: "Chat" without a connection and
    // the legacy reports outside a legacy league.
    std::set<std::string> unreachable;
    for (const MainEntry& entry : MainEntries()) {
      // "Disconnect" acts on the connection alone.
      if (entry.Submenu || entry.Open == nullptr || entry.Control == "INTERNETDISCONNECT") continue;
      // The length is passed along, so the name does not have to end in a null character.
      auto* action = window.findChild<QAction*>(QString::fromUtf8(entry.Control.data(), entry.Control.size()));
      ASSERT_NE(action, nullptr) << entry.Control;
      // An action can be enabled inside a disabled menu, so the parent chain is climbed and each
      // menu on the way must be enabled too.
      bool reachable = action->isEnabled();
      for (QObject* up = action->parent(); up != nullptr; up = up->parent()) {
        if (auto* menu = qobject_cast<QMenu*>(up)) reachable = reachable && menu->menuAction()->isEnabled();
      }
      if (!reachable) {
        unreachable.insert(std::string(entry.Control));
        continue;
      }
      opens(std::string(entry.Control), [action] { action->trigger(); });
    }
    // Comparing whole sets fails both ways: when another entry becomes disabled and when one of
    // these three becomes reachable.
    EXPECT_EQ(unreachable, (std::set<std::string>{"BBMAINMENUchat", "LegacyRetirementsMENU", "LegacyRookiesMenu"}));
    for (int i = 0; i < kBarButtons; ++i) {
      // The calling test expects no program end during this walk, so "Exit" is left out and
      // leaving is tested separately at the end.
      if (kBarCaptions[i] == "Exit") continue;
      auto* button = window.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i));
      opens(std::string(kBarCaptions[i]), [button] { button->click(); });
    }
    game::Game().GameInProgress = false;
  }

  // Rows are model rows: the heading and hidden rows count, so the first listed game is at row 2.
  static std::string Cell(const OpeningGridView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString().toStdString();
  }
};

TEST_F(OpeningGridTest, HeadingAndHiddenRowsDoNothingAndAThinRosterRefusesThePreviewedGame) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.resize(1200, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ActivateBBMAIN();
  ChooseList(window, 2);
  EXPECT_EQ(store::Setup().MainStandingsPictureChoice, 2);
  auto* grid = window.findChild<OpeningGridView*>("OpeningGrid");
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->isVisible());
  ASSERT_GT(grid->model()->rowCount(), 2);
  // Row 0 is the heading and row 1 is hidden, which is why both are tried below and the first game
  // is taken from row 2.
  EXPECT_TRUE(grid->isRowHidden(1));

  int previews = 0;
  for (const int row : {0, 1}) {
    platform::ActOnNextModal([&](QWidget* w) {
      ++previews;
      w->hide();
    });
    grid->ClickRow(row);
    // Nothing should have used the handler, so it is removed before the next click arms its own.
    platform::ActOnNextModal({});
  }
  EXPECT_EQ(previews, 0);
  EXPECT_TRUE(dialogs_.shown.empty());

  // The visitors of the first listed game keep nine players.
  const int game = grid->Grid().Games[2];
  ASSERT_NE(game, 0);
  store::TeamRecord& team = store::Teams(store::League().Schedule[game].VisitorTeam);
  int kept = 0;
  for (int slot = 1; slot <= 100; ++slot) {
    // Empty slots do not raise the count, since `++kept` runs only for a filled one. With 25
    // filled slots the first 9 stay and the other 16 are set to 0, wherever the gaps lie.
    if (team.Roster[slot] > 0 && ++kept > 9) team.Roster[slot] = 0;
  }
  // Written, as the main window reloads the teams when it is active again.
  store::WriteTeamRecord(store::League().Schedule[game].VisitorTeam);
  // Accepts the preview, so that the refusal comes from the roster check after "Play Now!" and not
  // from a cancelled preview.
  platform::ActOnNextModal([](QWidget* preview) {
    preview->findChild<QPushButton*>("PlayNowCommand")->click();
  });
  grid->ClickRow(2);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, team.City.Str() + " Does Not Have Enough Players!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Roster!");
  EXPECT_EQ(gamescreen::BBPLAYGAME::Instance(), nullptr);
  EXPECT_FALSE(game::Game().GameInProgress);
}

TEST_F(OpeningGridTest, ThePreviewShowsBothTeamsAndItsCloseBoxStartsNothing) {
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  int game = 0;
  // Finds the first schedule entry with status 'U'. The schedule counts from 1, so 0 can stand for
  // "none yet" and also ends the loop once replaced: if entry 3 is the first match, `game` becomes
  // 3 and the condition fails.
  for (int n = 1; n <= league.ScheduleCount && game == 0; ++n) game = store::HasStatus(league.Schedule[n], 'U') ? n : 0;
  ASSERT_NE(game, 0);
  const store::TeamRecord& visitors = store::Teams(league.Schedule[game].VisitorTeam);
  // The flag is global and is returned by reference; it is cleared so that the check after closing
  // cannot see an older choice.
  PlayNowChosen() = false;
  BBUpcomingGamePreview preview(game);
  EXPECT_EQ(preview.windowTitle(), "Game Preview");
  EXPECT_EQ(preview.findChild<QLabel*>("TeamLabel(1)")->text().toStdString(),
            visitors.City.Str() + "\n" + std::to_string(visitors.Wins) + "-" + std::to_string(visitors.Losses));
  EXPECT_EQ(preview.findChild<QPushButton*>("OkCommand")->text(), "Cancel");
  preview.show();
  preview.close();
  EXPECT_FALSE(PlayNowChosen());
  // The closed preview object still exists, and `click()` works on a hidden button, so one window
  // serves both cases.
  preview.findChild<QPushButton*>("PlayNowCommand")->click();
  EXPECT_TRUE(PlayNowChosen());
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(OpeningGridTest, TheWeatherReportReadsTheGamesWeather) {
  game::GameState& g = game::Game();
  g.Records.DayNight = 'D';
  g.Weather.Temperature = 65;
  g.Weather.WindSpeed = 12;
  g.Counts.Strikes = 1;
  gamescreen::BBWEATHER report;
  report.show();
  EXPECT_EQ(report.windowTitle(), "Weather Report");
  EXPECT_EQ(report.findChild<QLabel*>("DayNightLabel")->text(), "Day Game");
  // Only the speed is fixed by this test, so the text after the comma is left open.
  EXPECT_TRUE(report.findChild<QLabel*>("WindLabel")->text().startsWith("Wind: 12, "));
  EXPECT_FALSE(report.findChild<QLabel*>("CloudCoverLabel")->isVisible());
  report.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(report.isVisible());
}

TEST_F(OpeningGridTest, TheHoveredBarButtonTurnsWhiteButNotDuringAGame) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  const auto button = [&](int i) { return window.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i)); };
  const auto hovered = [&](int i) { return button(i)->property("hovered").toBool(); };
  QEvent enter(QEvent::Enter);
  QEvent leave(QEvent::Leave);
  // Events are sent straight to the buttons, so the result does not depend on the real mouse
  // position or on the window being shown.
  QCoreApplication::sendEvent(button(2), &enter);
  EXPECT_TRUE(hovered(2));
  EXPECT_FALSE(hovered(3));
  // Button 2 gets no leave event here: entering another button must by itself take the highlight
  // from the former one.
  QCoreApplication::sendEvent(button(3), &enter);
  EXPECT_TRUE(hovered(3));
  EXPECT_FALSE(hovered(2));
  game::Game().GameInProgress = true;
  QCoreApplication::sendEvent(button(4), &enter);
  // During a game both events are ignored, so button 3 keeps the highlight it had before the game
  // began.
  QCoreApplication::sendEvent(button(4), &leave);
  EXPECT_TRUE(hovered(3));
  EXPECT_FALSE(hovered(4));
  game::Game().GameInProgress = false;
  QCoreApplication::sendEvent(button(3), &leave);
  for (int i = 0; i <= 16; ++i) EXPECT_FALSE(hovered(i)) << i;
  // A click during a game does nothing either.
  game::Game().GameInProgress = true;
  QTest::mouseClick(button(2), Qt::LeftButton);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_FALSE(button(2)->isChecked());
  game::Game().GameInProgress = false;
}

// From the opening screen to a played game and back: the upcoming game
// started with "Play Now!", played to its end, then listed and counted.
TEST_F(OpeningGridTest, AnUpcomingGamePlayedFromTheOpeningScreenShowsInRecentGames) {
  WriteRunStateMarker("Open");
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  gamescreen::InstallGameWindowEntry();
  BBMAIN window;
  int ended = 0;
  window.SetProgramEnd([&] { ++ended; });
  window.resize(1200, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ActivateBBMAIN();
  ASSERT_TRUE(window.findChild<QLabel*>("Slab(1)")->isVisible());
  ChooseList(window, 2);
  auto* grid = window.findChild<OpeningGridView*>("OpeningGrid");
  ASSERT_TRUE(grid->isVisible());
  const int game = grid->Grid().Games[2];
  ASSERT_NE(game, 0);
  // A copy, so the team numbers for the later checks do not depend on what happens to the schedule
  // table meanwhile.
  const store::ScheduleRecord entry = store::League().Schedule[game];
  // Wins plus losses grows by one whoever wins: a 3-2 team has 5 games now and must have 6
  // afterwards.
  const int played = store::Teams(entry.VisitorTeam).Wins + store::Teams(entry.VisitorTeam).Losses;

  // The windows the game opens after the preview (its set-up, the game-over
  // boxes) are closed as they come; the set-up counts as done.
  std::function<void(QWidget*)> closeEach = [&](QWidget* w) {
    gamescreen::Screen().PregameSetupDone = true;
    platform::ActOnNextModal(closeEach);
    w->hide();
  };
  platform::ActOnNextModal([&](QWidget* preview) {
    // Must be armed before the click, as the click itself opens the windows that follow the
    // preview.
    platform::ActOnNextModal(closeEach);
    preview->findChild<QPushButton*>("PlayNowCommand")->click();
  });
  grid->ClickRow(2);
  gamescreen::BBPLAYGAME* screen = gamescreen::BBPLAYGAME::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->isVisible());
  game::GameState& g = game::Game();
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);

  // Played to its end without drawing, by the computer for both sides.
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  manager::SetGameLineups();
  g.Step.Calling = game::CallingSide::Defense;
  g.PlayWithoutScreen = true;
  // The step limit turns a game that never ends into a failed assertion instead of a hanging test.
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  g.PlayWithoutScreen = false;
  const int visitorRuns = g.Counts.TeamRuns[1];
  const int homeRuns = g.Counts.TeamRuns[2];
  engine::SetPlayBox();
  // `closeEach` would otherwise go on hiding windows and re-arming itself, and it is a local that
  // the handler refers to.
  platform::ActOnNextModal({});
  screen->hide();
  g.GameWindowVisible = false;

  ChooseList(window, 0);
  // Activating again after the game brings the main window up to date before the grid is read.
  ActivateBBMAIN();
  ASSERT_GE(grid->model()->rowCount(), 3);
  // The visitors' cell begins with a space and the home cell does not; 5 runs for a team "ABC"
  // read " ABC 5" here.
  EXPECT_EQ(Cell(grid, 2, 1),
            " " + store::Teams(entry.VisitorTeam).Abbreviation.Str() + " " + std::to_string(visitorRuns));
  EXPECT_EQ(Cell(grid, 2, 2), store::Teams(entry.HomeTeam).Abbreviation.Str() + " " + std::to_string(homeRuns));
  EXPECT_EQ(store::Teams(entry.VisitorTeam).Wins + store::Teams(entry.VisitorTeam).Losses, played + 1);

  OpenEveryEntry(window);
  EXPECT_EQ(ended, 0);

  // Leaving through the menu must run the program-end callback exactly once and change the marker
  // from "Open" to "Closed".
  window.findChild<QAction*>("EXITMENU")->trigger();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
}

}  // namespace
}  // namespace zephra::shell
