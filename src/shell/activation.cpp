/*
 * Returns the main window to its idle state while no game has started, and locks part of its menus
 * once one has. The window is reached through one shared pointer, and activation does nothing
 * until it is installed. An idle activation goes from menus and colours to the news and then a
 * fresh read of the setup file, whose failure ends in a message.
 */
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "platform/dialogs.h"
#include "shell/main_window.h"
#include "shell/run_state_marker.h"
#include "store/files/file_error.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {
MainWindowPort* mainWindow = nullptr;

void ShowInternetEntries(MainWindowPort& window, bool connected) {
  for (const std::string_view entry : kOfflineInternetEntries) window.SetMenuEnabled(entry, !connected);
  window.SetMenuEnabled(kConnectedInternetEntry, connected);
}

}  // namespace

std::uint32_t OpeningMenuColour() { return static_cast<std::uint32_t>(store::Setup().RealStandingsColor); }

void InstallMainWindow(MainWindowPort* window) { mainWindow = window; }
MainWindowPort* CurrentMainWindow() { return mainWindow; }

bool GameStarted() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!g.GameInProgress) return false;
  // One of these having moved is enough: at inning 1 with no outs, a 0-0 count and empty bases, a
  // batting spot of 2 still gives true.
  return c.Inning > 1 || c.Outs > 0 || c.Balls > 0 || c.Strikes > 0 ||
         c.BaseSituation != game::BaseState::Empty || c.BattingSpot[1] > 1;
}

void ActivateBBMAIN() {
  if (mainWindow == nullptr) return;
  if (GameStarted()) {
    for (const std::string_view menu : kGameLockedMenus) mainWindow->SetMenuEnabled(menu, false);
    return;
  }
  for (const std::string_view menu : kIdleMenus) mainWindow->SetMenuEnabled(menu, true);
  gamescreen::GameScreenState& screen = gamescreen::Screen();
  if (screen.DualMonitorShown) {
    screen.DualMonitorShown = false;
    gamescreen::ScreenServiceTable().HideDualMonitor();
  }
  const game::GameState& g = game::Game();
  ShowInternetEntries(*mainWindow, g.IsInternetHost || g.IsInternetClient);
  mainWindow->SetBarColour(OpeningMenuColour());
  mainWindow->SetMenuVisible(kCareerToolsEntry, false);
  // With the base coach open, activation stops here and leaves news, splash screen and setup file
  // alone.
  if (g.Turns.BaseCoachOpen && !g.GameOver && !g.IsInternetClient) return;
  SetNews();
  mainWindow->HideSplashScreen();
  try {
    store::LoadSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Program Settings");
  }
}

void EnableMainWindow(bool enabled) {
  if (mainWindow != nullptr) mainWindow->SetWindowEnabled(enabled);
}

void ExitRoutine() {
  // Written before the window is asked to end the program, and also when no window is installed.
  WriteRunStateMarker("Closed");
  if (mainWindow != nullptr) mainWindow->EndProgram();
}

}  // namespace zephra::shell
