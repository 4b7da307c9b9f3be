#pragma once

#include <string>

// What the game screen's core asks of areas above it. The game window
// fills the table when it is created; until then each entry does nothing.
namespace zephra::gamescreen {

struct ScreenServices {
  // entries: 28
  // The manager's description of a lineup change still to be told.
  void (*DescribeLineupChange)() = [] {};
  // The batter's projected line against the pitcher, for the boxes.
  void (*CalcMatchupProjection)() = [] {};
  // The window is being redrawn: its mouse-over handlers wait.
  void (*SetPlayByPlayShowing)(bool showing) = [](bool) {};
  // The rows of the play-by-play box the plays are shown on.
  void (*SetPlayByPlayRows)(int rows) = [](int) {};
  // The month's full name ("April") for 1..12.
  const char* (*MonthName)(int month) = [](int) { return ""; };
  // The game preferences window is on screen.
  bool (*GameSetupVisible)() = [] { return false; };
  // The second-monitor window `BBDualMonitor`: shown, hidden, redrawn.
  bool (*DualMonitorVisible)() = [] { return false; };
  void (*ShowDualMonitor)() = [] {};
  void (*HideDualMonitor)() = [] {};
  void (*BBDualMonitorDisplay)() = [] {};
  // Shows the game window on the game set up; the window installs it.
  void (*ShowGameWindow)() = [] {};
  // The file reads as a picture; without a window every file is taken as one.
  bool (*PictureLoads)(const char* path) = [](const char*) { return true; };
  // Starts or stops the home-run banner's timer.
  void (*SetHomeRunTimer)(bool on) = [](bool) {};

  // The play calls' steps of the game: the play box's run and one pitch.
  void (*SetPlayBox)() = [] {};
  void (*PlayNextPitch)() = [] {};
  // The choices that complete a call, modal: the runners who steal
  // (`BBSTEAL`), the pickoff's base (`BBPickoff`), the squeeze's kind
  // (`BBSqueezeChoice`); each writes its answer into the calls. The steal
  // window says whether it was answered (a double-click, which throws the
  // pitch even with no runner going) rather than cancelled.
  bool (*ShowBBSTEAL)() = [] { return false; };
  void (*ShowBBPickoff)() = [] {};
  void (*ShowBBSqueezeChoice)() = [] {};
  // The roster screen, modal.
  void (*ShowBBROSTER)() = [] {};
  // The internet peer is sent a play call, or the league rules.
  void (*SendPlayCall)(const char* call) = [](const char*) {};
  void (*SendRules)() = [] {};
  // A field position's name ("Catcher") for 1..10.
  const char* (*PositionName)(int position) = [](int) { return ""; };
  // An ordinal's text ("3rd") for 1..999.
  std::string (*OrdinalText)(int n) = [](int n) { return std::to_string(n); };
  // Variant 1..10 of a play-by-play phrase, trimmed.
  std::string (*PhraseText)(int id, int variant) = [](int, int) { return std::string(); };
  // The game's weather drawn again (a game started without it).
  void (*SetGameWeather)() = [] {};
  // A position's abbreviation ("SS") for 0..12.
  const char* (*PositionAbbreviation)(int position) = [](int) { return ""; };
  // The manual-entry panel filled again for the situation.
  void (*FillManualResultList)() = [] {};
  // The outcome model's chances of `CurrentBatter` against `CurrentPitcher`,
  // computed without a draw into the outcome's analysis values.
  void (*AnalyseChances)() = [] {};
};

ScreenServices& ScreenServiceTable();

}  // namespace zephra::gamescreen
