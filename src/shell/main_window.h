#pragma once

#include <string_view>

// The main window as the rest of the program reaches it.
namespace zephra::shell {

// The menus of the main window's bar, by caption.
inline constexpr std::string_view kGameLockedMenus[] = {"Play",  "Organize", "Reports", "Draft",
                                                        "Ballparks", "Setup", "Import", "Export",
                                                        "Install", "User Mods", "Help", "About"};
inline constexpr std::string_view kIdleMenus[] = {"Play",   "Organize", "Reports",  "Draft",   "Ballparks",
                                                  "Internet", "Setup",  "Import",   "Export",  "Utilities",
                                                  "Install", "User Mods", "Help",   "About"};

// What the core reaches of the shown main window; none when no main window
// is shown (tests, tools), and the calls then do nothing to a window.
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  virtual void SetMenuEnabled(std::string_view caption, bool enabled) = 0;
  virtual void SetWindowEnabled(bool enabled) = 0;
  // The program ends at once, without closing other windows through their
  // own handlers.
  virtual void EndProgram() = 0;
};

void InstallMainWindow(MainWindowPort* window);
MainWindowPort* CurrentMainWindow();

// A game counts as started once a pitch has been thrown in it.
bool GameStarted();

// The main window's activation: its menus disabled while a game is in
// progress and enabled otherwise; the league reloaded and repainted.
void ActivateBBMAIN();
// The main window takes input, or not while a game's end is shown.
void EnableMainWindow(bool enabled);
// `BBMAIN.SetNews`: loads the active league for the opening screen.
void SetNews();
// `BBMAIN.PaintNews`: paints the opening screen.
void PaintNews();
// Every way out: the marker says "Closed", then the program ends at once.
void ExitRoutine();

}  // namespace zephra::shell
