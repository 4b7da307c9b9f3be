#pragma once

#include <cstdint>
#include <string_view>

#include "shell/opening/opening_paint.h"

// The main window as the rest of the program reaches it.
namespace zephra::shell {

// Menus and entries of the main window by control name: those a started
// game locks, those enabled otherwise, and the internet entries that swap
// with a connection.
inline constexpr std::string_view kGameLockedMenus[] = {
    "PLAYGAMEMenu", "ORGANIZEMENU", "ReportsMenu", "DraftMainMenu", "BallParksMainMenu", "SETUPMENU",
    "ImportMainMenu", "ExportMenu", "InstallMenu", "UserModsMenu", "HelpMenu", "AboutMenu"};
inline constexpr std::string_view kIdleMenus[] = {
    "PLAYGAMEMenu", "ORGANIZEMENU", "ReportsMenu", "DraftMainMenu", "BallParksMainMenu", "InternetMenu", "SETUPMENU",
    "ImportMainMenu", "ExportMenu", "UTILITIES", "InstallMenu", "UserModsMenu", "HelpMenu", "AboutMenu"};
// The top-level menus the game window turns off while a game is in
// progress; the main window's activation turns them on again.
inline constexpr std::string_view kGameWindowLockedMenus[] = {"PLAYGAMEMenu", "ORGANIZEMENU", "ReportsMenu",
                                                              "SETUPMENU", "UTILITIES"};
inline constexpr std::string_view kOfflineInternetEntries[] = {"HOSTGAME", "JOINGAME", "FINDIPADDRESS",
                                                               "OpenPort1452", "ForwardPort1452"};
inline constexpr std::string_view kConnectedInternetEntry = "BBMAINMENUchat";
inline constexpr std::string_view kCareerToolsEntry = "CAREERTOOLS";
// The Reports menu's "Legacy League", enabled only in a legacy league.
inline constexpr std::string_view kLegacyReportsMenu = "LegacyLeagueReportsMenu";

// What the core reaches of the shown main window; none when no main window
// is shown (tests, tools), and the calls then do nothing to a window.
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // A menu or menu entry by control name.
  virtual void SetMenuEnabled(std::string_view control, bool enabled) = 0;
  virtual void SetMenuVisible(std::string_view control, bool visible) = 0;
  virtual void SetWindowEnabled(bool enabled) = 0;
  // The button bar's buttons on this colour (0xBBGGRR), in white text.
  virtual void SetBarColour(std::uint32_t bgr) = 0;
  // The left half's size, and the opening screen drawn.
  virtual OpeningSize OpeningScreenSize() const = 0;
  virtual void ShowOpeningScreen(const OpeningPaint& paint) = 0;
  // The program ends at once, without closing other windows through their
  // own handlers.
  virtual void EndProgram() = 0;
  // `BBMAIN.DisplaySplashScreen`: the splash over the window's centre, with
  // photos of the active league's players, until the first paint.
  virtual void DisplaySplashScreen() {}
  virtual void HideSplashScreen() {}
  // `UpdatingLeagueFilePicture`: shown at once while a repair rewrites the
  // league's player file, hidden after.
  virtual void ShowUpdatingLeagueFile(bool /*shown*/) {}
  // The internet status label (`WinsockLabel`) shown with this text.
  virtual void ShowInternetStatus(std::string_view /*text*/) {}
  // The program's busy pointer on (true) or back to the arrow (false).
  virtual void ShowBusyPointer(bool /*on*/) {}
};

void InstallMainWindow(MainWindowPort* window);
// The colour of the button bar and the opening screen's captions: the
// setup's real-standings colour.
std::uint32_t OpeningMenuColour();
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
