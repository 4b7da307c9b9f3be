/*
 * Runs the shell's activation, exit and run-marker code against a fake main window and checks what
 * reaches that window. A RecordingWindow installs itself for as long as it lives, so a test sets
 * up game and setup state, creates the recorder, calls ActivateBBMAIN or ExitRoutine and then
 * reads the recorder's maps and counters. Game, setup and shell state are reached through global
 * accessors, so loops reset the game before each case. The button bar test at the end needs
 * neither window nor fixture, as it checks computed positions only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "shell/button_bar.h"
#include "shell/main_window.h"
#include "shell/run_state_marker.h"
#include "shell/state.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Records what the core does to the main window.
class RecordingWindow : public MainWindowPort {
 public:
  // Installation follows the object's lifetime. The destructor puts back null and not an earlier
  // window, so with two recorders alive at once the first to die would leave no window installed.
  RecordingWindow() { InstallMainWindow(this); }
  ~RecordingWindow() override { InstallMainWindow(nullptr); }
  // A key appears in the map only once the shell has touched that control, so contains() tells
  // "never set" from "set to false", and at() throws for a control that was skipped.
  void SetMenuEnabled(std::string_view control, bool enabled) override { menus[std::string(control)] = enabled; }
  void SetMenuVisible(std::string_view control, bool visible) override { shown[std::string(control)] = visible; }
  void SetWindowEnabled(bool enabled) override { windowEnabled = enabled; }
  void SetBarColour(std::uint32_t bgr) override { barColour = bgr; }
  OpeningSize OpeningScreenSize() const override { return {7128, 8802, 1.33, 1}; }
  void ShowOpeningScreen(const OpeningPaint& paint) override {
    ++paints;
    startScreens.push_back(paint.StartScreen);
  }
  void EndProgram() override { ++ended; }
  void HideSplashScreen() override { ++splashHidden; }

  std::map<std::string, bool> menus;
  std::map<std::string, bool> shown;
  bool windowEnabled = true;
  int ended = 0;
  int paints = 0;
  int splashHidden = 0;
  // Empty until the first SetBarColour, so a test can compare with nullopt to prove that the bar
  // was not coloured.
  std::optional<std::uint32_t> barColour;
  std::vector<int> startScreens;  // by paint
};

// Binary mode keeps the CR LF pair as stored on each platform. A file that cannot be opened gives
// an empty string, which fails the comparisons below.
std::string Marker() {
  std::ifstream in(RunStateMarkerPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ActivationTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    fs::create_directories(drive_);
  }
};

TEST_F(ActivationTest, TheMarkerSaysOpenWhileRunningAndClosedAfterExit) {
  WriteRunStateMarker("Open");
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  RecordingWindow window;
  ExitRoutine();
  EXPECT_EQ(Marker(), "\"Closed\"\r\n");
  EXPECT_EQ(window.ended, 1);
  // A start after an unclean end rewrites the marker like any other.
  WriteRunStateMarker("Open");
  WriteRunStateMarker("Open");
  EXPECT_EQ(Marker(), "\"Open\"\r\n");
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(ActivationTest, AnUnwritableMarkerIsToldOnce) {
  fs::create_directories(RunStateMarkerPath());  // a folder in the file's place
  WriteRunStateMarker("Open");
  ExitRoutine();
  // Two writes fail here, the "Open" one and the "Closed" one made by ExitRoutine, yet a single
  // dialog is expected.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("Baseball-Status"), std::string::npos);
}

TEST_F(ActivationTest, MenusAreLockedOnlyOnceAPitchHasBeenThrown) {
  struct Case {
    const char* what;
    void (*set)(game::GameState&);
    bool started;
  };
  // Each case changes one count from the reset state, which shows that any one of these counts is
  // enough by itself to make a game started.
  const Case cases[] = {
      {"no pitch yet", [](game::GameState&) {}, false},
      {"one strike", [](game::GameState& g) { g.Counts.Strikes = 1; }, true},
      {"one ball", [](game::GameState& g) { g.Counts.Balls = 1; }, true},
      {"one out", [](game::GameState& g) { g.Counts.Outs = 1; }, true},
      {"second inning", [](game::GameState& g) { g.Counts.Inning = 2; }, true},
      {"a runner", [](game::GameState& g) { g.Counts.BaseSituation = game::BaseState::First; }, true},
      {"second batter", [](game::GameState& g) { g.Counts.BattingSpot[1] = 2; }, true},
  };
  for (const Case& c : cases) {
    game::ResetGameState();
    // Needed in each case: without a game in progress GameStarted() is false whatever the counts
    // say.
    game::Game().GameInProgress = true;
    c.set(game::Game());
    RecordingWindow window;
    // Seeded with true so that at() finds both keys even if the activation leaves them alone, and
    // so that a lock reaching them by mistake would show up as false.
    window.menus["InternetMenu"] = true;
    window.menus["UTILITIES"] = true;
    EXPECT_EQ(GameStarted(), c.started) << c.what;
    // Read before the activation, so that the expected colour cannot be altered by the call under
    // test.
    const std::uint32_t colour = OpeningMenuColour();
    // The league load stops early: a game is loaded.
    ActivateBBMAIN();
    if (c.started) {
      for (const std::string_view menu : kGameLockedMenus) EXPECT_FALSE(window.menus.at(std::string(menu))) << menu;
      EXPECT_TRUE(window.menus.at("InternetMenu"));
      EXPECT_TRUE(window.menus.at("UTILITIES"));
    } else {
      for (const std::string_view menu : kIdleMenus) EXPECT_TRUE(window.menus.at(std::string(menu))) << menu;
    }
    // The bar takes the menu colour only while no game has started.
    EXPECT_EQ(window.barColour, c.started ? std::nullopt : std::optional<std::uint32_t>(colour))
        << c.what;
    EXPECT_FALSE(game::Run().NewsRefreshed) << c.what;
  }
}

TEST_F(ActivationTest, TheStartScreenComesWithTheFirstPaintOfARunOnly) {
  test::OpenShippedDemoLeague(drive_);
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
  store::LoadSetupFile();
  // Changed after the load and then saved, so that memory and file agree on both values, whichever
  // of them the activation goes by.
  store::Setup().StartupScreenChoice = 5;
  store::Setup().RealStandingsColor = 0x123456;
  store::SaveSetupFile();
  RecordingWindow window;
  ActivateBBMAIN();
  ActivateBBMAIN();
  // The first paint carries the chosen screen 5 and the second carries 0, so coming back to the
  // window does not open the start screen again.
  EXPECT_EQ(window.startScreens, (std::vector<int>{5, 0}));
  EXPECT_EQ(window.barColour, 0x123456U);
  ResetShellState();  // a new run
  ActivateBBMAIN();
  EXPECT_EQ(window.startScreens.back(), 5);
}

// Kept at namespace scope because the lambda placed in the service table captures nothing and
// could not reach a local counter.
int dualMonitorHides = 0;

// The second monitor is hidden and the splash goes once the league is
// loaded; neither while a game has started, and the splash stays while the
// base coach holds the league.
TEST_F(ActivationTest, TheSecondMonitorAndTheSplashAreHiddenWhenTheScreenComesBack) {
  test::OpenShippedDemoLeague(drive_);
  // The service table outlives this test, so the entry is saved here and put back at the end.
  const auto saved = gamescreen::ScreenServiceTable().HideDualMonitor;
  gamescreen::ScreenServiceTable().HideDualMonitor = [] { ++dualMonitorHides; };
  const struct {
    const char* what;
    bool started;
    bool baseCoach;
    bool monitorHidden;
    bool splashHidden;
  } cases[] = {
      {"idle", false, false, true, true},
      {"game started", true, false, false, false},
      {"base coach open", false, true, true, false},
  };
  for (const auto& c : cases) {
    game::ResetGameState();
    game::GameState& g = game::Game();
    g.GameInProgress = c.started;
    // A started game needs both the progress flag and a count, so the two are set together.
    g.Counts.Strikes = c.started ? 1 : 0;
    g.Turns.BaseCoachOpen = c.baseCoach;
    // Set again for each case, because an activation that hides the monitor also clears this flag.
    gamescreen::Screen().DualMonitorShown = true;
    dualMonitorHides = 0;
    RecordingWindow window;
    ActivateBBMAIN();
    EXPECT_EQ(dualMonitorHides, c.monitorHidden ? 1 : 0) << c.what;
    EXPECT_EQ(gamescreen::Screen().DualMonitorShown, !c.monitorHidden) << c.what;
    EXPECT_EQ(window.splashHidden, c.splashHidden ? 1 : 0) << c.what;
  }
  // Hidden already: nothing to hide.
  game::ResetGameState();
  gamescreen::Screen().DualMonitorShown = false;
  dualMonitorHides = 0;
  RecordingWindow window;
  ActivateBBMAIN();
  EXPECT_EQ(dualMonitorHides, 0);
  gamescreen::ScreenServiceTable().HideDualMonitor = saved;
}

// Two strikes or the third inning would each mean a started game, but GameStarted() also requires
// GameInProgress.
TEST_F(ActivationTest, CountsAreNoStartedGameWithoutAGameInProgress) {
  game::Game().GameInProgress = false;
  game::Game().Counts.Strikes = 2;
  game::Game().Counts.Inning = 3;
  EXPECT_FALSE(GameStarted());
}

TEST_F(ActivationTest, InternetEntriesSwapWithAConnectionAndCareerToolsStayHidden) {
  for (const bool connected : {false, true}) {
    game::ResetGameState();
    // Has to follow the reset, which would otherwise be free to overwrite it.
    game::Game().IsInternetClient = connected;
    game::Game().GameInProgress = true;  // loaded, no pitch yet: the league load stops early
    RecordingWindow window;
    ActivateBBMAIN();
    for (const std::string_view entry : kOfflineInternetEntries) {
      EXPECT_EQ(window.menus.at(std::string(entry)), !connected) << entry;
    }
    EXPECT_EQ(window.menus.at(std::string(kConnectedInternetEntry)), connected);
    EXPECT_FALSE(window.menus.contains("INTERNETDISCONNECT")) << "left as it was";
    // Looked up among the visibility calls and not the enabling ones: the entry must have been
    // hidden explicitly, since at() throws if nobody set it.
    EXPECT_FALSE(window.shown.at(std::string(kCareerToolsEntry)));
  }
}

// No recorder is created here, so the calls run with no main window installed and must neither
// fail nor show a dialog.
TEST_F(ActivationTest, WithoutAMainWindowTheGameOverCallsDoNothing) {
  game::Game().GameInProgress = false;
  ActivateBBMAIN();
  EnableMainWindow(false);
  SetNews();
  EXPECT_FALSE(game::Run().NewsRefreshed);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST(ButtonBarTest, ButtonsAreSizedByCaptionAndPlacedLeftToRight) {
  const ButtonBarLayout bar = LayOutButtonBar(14400, 10800);
  EXPECT_NEAR(bar.Gap, 75.6, 1e-9);
  EXPECT_NEAR(bar.BaseWidth, 809.2588, 1e-4);
  // Button 0 is 0.9 of the base width: 0.9 * 809.2588 = 728.33. The next one starts at 75.6 +
  // 728.33 + 37.8 = 841.73, so the space between buttons is half of Gap. The tolerance is wider
  // here because the expected values are rounded to two decimals.
  EXPECT_NEAR(bar.Buttons[0].Width, 728.33, 0.005);
  EXPECT_NEAR(bar.Buttons[0].Left, 75.6, 1e-9);
  EXPECT_NEAR(bar.Buttons[1].Left, 841.73, 0.005);
  EXPECT_NEAR(bar.Buttons[3].Width, 1.25 * bar.BaseWidth, 1e-9);   // "Coach/GM"
  EXPECT_NEAR(bar.Buttons[16].Width, 0.75 * bar.BaseWidth, 1e-9);  // "Exit"
  for (const BarButtonPlace& b : bar.Buttons) EXPECT_NEAR(b.Top, 37.8, 1e-9);
  // The bar fits the window.
  EXPECT_LT(bar.Buttons[16].Left + bar.Buttons[16].Width, 14400);
}

}  // namespace
}  // namespace zephra::shell
