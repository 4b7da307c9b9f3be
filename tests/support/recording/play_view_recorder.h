#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_view.h"
#include "game/state.h"

namespace zephra::test {

// Installed while it lives; keeps what the play-by-play labels show, by
// row, the lines listed (with the play line each showed) and the ticker
// label's captions and the hold label's tooltips.
class PlayViewRecorder : public game::GameView {
 public:
  PlayViewRecorder() { game::InstallGameView(this); }
  ~PlayViewRecorder() override { game::InstallGameView(nullptr); }

  void ShowPlayLabel(int row, std::string_view text, std::string_view) override { rows[row] = std::string(text); }
  void AddPlayListItem(std::string_view text) override {
    ++listed;
    listedItems.push_back({game::Game().Play.PlayLineCount, std::string(text)});
  }
  void ShowTickerCaption(std::string_view caption) override { tickerCaptions.emplace_back(caption); }
  void SpeakPlayLine(std::string_view text) override { spoken.emplace_back(text); }

  void ShowStartingState() override {}
  void HideBallInPlay() override {}
  void HideForNewGame() override {}
  void ClearPlayByPlayLines() override {}
  void HidePitchSpeed() override {}
  void ShowFirstBaseHold(game::FirstBaseHold) override {}
  void ShowOutfieldAlignment(bool, bool) override {}
  void ShowHoldTip(std::string_view tip) override { holdTips.emplace_back(tip); }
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

  std::map<int, std::string> rows;
  int listed = 0;
  struct ListedItem {
    int line = 0;
    std::string text;
  };
  std::vector<ListedItem> listedItems;
  std::vector<std::string> tickerCaptions;
  std::vector<std::string> holdTips;
  std::vector<std::string> spoken;
};

// While it lives no game view is installed, not even a game window an
// earlier test left loaded (as the program keeps it after a game); the
// view before is put back after.
class NoGameView {
 public:
  NoGameView() : kept_(&game::CurrentGameView()) { game::InstallGameView(nullptr); }
  ~NoGameView() { game::InstallGameView(kept_); }
  NoGameView(const NoGameView&) = delete;
  NoGameView& operator=(const NoGameView&) = delete;

 private:
  game::GameView* kept_;
};

}  // namespace zephra::test
