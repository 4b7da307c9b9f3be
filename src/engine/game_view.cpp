#include "engine/game_view.h"

namespace zephra::engine {

namespace {

class SilentGameView : public GameView {
 public:
  void RefreshGameScreen() override {}
};

SilentGameView& Silent() {
  static SilentGameView silent;
  return silent;
}

GameView*& Installed() {
  static GameView* installed = nullptr;
  return installed;
}

}  // namespace

GameView& CurrentGameView() { return Installed() != nullptr ? *Installed() : Silent(); }

void InstallGameView(GameView* view) { Installed() = view; }

}  // namespace zephra::engine
