#include "engine/game_view.h"

namespace zephra::engine {

namespace {

GameView*& Installed() {
  static GameView* installed = nullptr;
  return installed;
}

SilentGameView& Silent() {
  static SilentGameView silent;
  return silent;
}

}  // namespace

GameView& View() { return Installed() != nullptr ? *Installed() : Silent(); }

void InstallView(GameView* view) { Installed() = view; }

}  // namespace zephra::engine
