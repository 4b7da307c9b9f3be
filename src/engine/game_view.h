#pragma once

#include "engine/game/codes.h"

// What a game shows while it is played. The game window implements it;
// autoplay, the season and the tests use the silent view, which shows
// nothing, so the same engine runs on screen and without one.
namespace zephra::engine {

class GameView {
 public:
  virtual ~GameView() = default;

  // The window's starting state for a new game: picture, labels, markers,
  // play-by-play list and media players cleared or hidden.
  virtual void ShowStartingState() = 0;
  // The ball-in-play marker is hidden.
  virtual void HideBallInPlay() = 0;
  // The error light and then the window itself are hidden.
  virtual void HideForNewGame() = 0;
  // The thirty play-by-play lines are emptied.
  virtual void ClearPlayByPlayLines() = 0;
  // The pitch-speed label is hidden while a quick zoom runs.
  virtual void HidePitchSpeed() = 0;
  // The hold label shows how the first baseman plays the runner.
  virtual void ShowFirstBaseHold(FirstBaseHold hold) = 0;
  // The outfield-alignment button and its extra label; the label is emptied
  // when `clearExtraLabel`.
  virtual void ShowOutfieldAlignment(bool shown, bool clearExtraLabel) = 0;
  // The "No Throw" check box is cleared.
  virtual void ClearNoThrow() = 0;
  // Redraws the whole game window from the game state.
  virtual void RefreshGameScreen() = 0;
};

// The installed view; the silent one until a view is installed.
GameView& CurrentGameView();
// nullptr puts the silent view back.
void InstallGameView(GameView* view);

}  // namespace zephra::engine
