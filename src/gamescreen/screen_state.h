#pragma once

#include <array>
#include <cstdint>

// What the game window and its drawing keep between calls: the window's
// size in twips, the scale and line count of its layout, and the flags of
// its life cycle that other screens set before they show it.
namespace zephra::gamescreen {

// The layouts were drawn for a window of 14400 x 10800 twips.
inline constexpr double kDesignWidth = 14400;
inline constexpr double kDesignHeight = 10800;

struct GameScreenState {
  // The window's client area, in twips; the window writes it on every resize.
  double WindowWidth = kDesignWidth;
  double WindowHeight = kDesignHeight;

  // Written by the arrangement.
  double PlayCallScale = 1;
  int PbpLineCount = 0;
  double GameScreenHeightScale = 1;
  int ChanceGridRows = 6;  // the outcome grid's rows for the layout

  // The game preferences confirmed the game about to be played.
  bool PregameSetupDone = false;
  // A watched computer game waits for the spectator's "Continue".
  bool SpectatorPaused = false;
  // The next activation only clears it.
  bool SkipNextActivation = false;
  // False while a quick zoom started from the game menu runs: nothing is drawn.
  bool ScreenRefreshEnabled = true;
  // The user quit the game on screen (the roster screen's "Quit Game", or
  // closing the game window); a game handed to the screen clears it.
  bool GameQuitFlag = false;
  // The second-monitor window is shown.
  bool DualMonitorShown = false;
  // The crowd's loudness in this inning (0.5 in the 1st .. 0.7 from the 5th).
  double AmbienceFactor = 0.7;
  // On an internet remote, each side's text and background colours (by
  // side 1..2) as the screen last drew the host's clubs; the box page
  // paints the sides with them there.
  std::array<std::int32_t, 3> GameSideForeColor{};
  std::array<std::int32_t, 3> GameSideBackColor{};
};

GameScreenState& Screen();

// Back to the state at start-up (tests).
void ResetScreenState();

}  // namespace zephra::gamescreen
