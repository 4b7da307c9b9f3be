#pragma once

// What a game shows while it is played. The game window implements it;
// autoplay and tests use the silent view, which shows nothing.
namespace zephra::engine {

class GameView {
 public:
  virtual ~GameView() = default;
  // Redraws the whole game window from the game state.
  virtual void RefreshGameScreen() = 0;
};

// The installed view; the silent one until a view is installed.
GameView& CurrentGameView();
// nullptr puts the silent view back.
void InstallGameView(GameView* view);

}  // namespace zephra::engine
