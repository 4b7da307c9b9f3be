/*
 * Keeps one process-wide pointer to the installed view and falls back to a view that does nothing,
 * so callers get a usable reference without testing for null.
 */
#include "engine/game_view.h"

namespace zephra::engine {

namespace {

class SilentGameView : public GameView {
 public:
  void ShowStartingState() override {}
  void HideBallInPlay() override {}
  void HideForNewGame() override {}
  void ClearPlayByPlayLines() override {}
  void HidePitchSpeed() override {}
  void ShowFirstBaseHold(FirstBaseHold) override {}
  void ShowOutfieldAlignment(bool, bool) override {}
  void ClearNoThrow() override {}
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

// The pointer is stored without taking ownership: the view must outlive its installation.
void InstallGameView(GameView* view) { Installed() = view; }

}  // namespace zephra::engine
