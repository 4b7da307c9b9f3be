/*
 * Holds the pointer to the view the game draws through, and falls back to a view that does nothing
 * but beep when the pointer is null.
 */
#include "game/game_view.h"

#include "platform/dialogs.h"

namespace zephra::game {

namespace {

// It overrides the interface's pure virtual methods and Beep; the rest keep their empty defaults.
// A new pure virtual method needs an override here, or Silent() no longer compiles.
class SilentGameView : public GameView {
 public:
  void ShowStartingState() override {}
  void HideBallInPlay() override {}
  void HideForNewGame() override {}
  void ClearPlayByPlayLines() override {}
  void HidePitchSpeed() override {}
  void ShowFirstBaseHold(FirstBaseHold) override {}
  void ShowOutfieldAlignment(bool, bool) override {}
  void ShowHoldTip(std::string_view) override {}
  void ShowExtraOutfieldCaption(std::string_view) override {}
  void ShowInfieldAlignment(std::string_view, std::string_view, bool) override {}
  void DisplayBallpark() override {}
  void ClearNoThrow() override {}
  void RefreshGameScreen() override {}
  void DisplayBatterBox() override {}
  void DisplayFielders() override {}
  void HideBatterOnBase() override {}
  void ShowReplayRuling(std::string_view, bool) override {}
  void ShowTurnLights(bool) override {}
  void ReadyForCall(std::string_view) override {}
  void EnableDeleteLastPlay(bool) override {}
  void ShowPlayPictures(bool) override {}
  void ShowCallButtons(bool, bool, bool) override {}
  void ShowCallNotices(bool, bool) override {}
  void ShowDefenceTurn(bool) override {}
  void ShowOffenceTurn(bool) override {}
  void ShowOffenceAlignment(std::string_view, bool, bool, bool) override {}
  void ShowPlayMode(bool) override {}
  void ShowGameOverBox() override {}
  void HideGameWindow() override {}
  void StopCrowdSounds() override {}
  void ShowBoxScoreReport() override {}
  void ShowGameDone() override {}
  // A refusal outside a game window (the roster screen, the league tools)
  // is still heard.
  void Beep() override { platform::Beep(); }
};

SilentGameView& Silent() {
  static SilentGameView silent;
  return silent;
}

// Returned by reference so that InstallGameView can assign to it.
GameView*& Installed() {
  static GameView* installed = nullptr;
  return installed;
}

}  // namespace

// The choice is made afresh on each call, so a reference kept across an install still names the
// former view.
GameView& CurrentGameView() { return Installed() != nullptr ? *Installed() : Silent(); }

// The pointer is stored without taking ownership; the view must outlive its installation.
void InstallGameView(GameView* view) { Installed() = view; }

}  // namespace zephra::game
