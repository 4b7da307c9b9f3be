#pragma once

#include <memory>

class QWidget;

namespace zephra::gamescreen {

class BBGameDoneQuickBox;
class BBGAMEDONE;

// The windows a finished game ends in, for the game window's view to show:
// each made on first use, modal, and kept hidden between games.
class GameOverWindows {
 public:
  explicit GameOverWindows(QWidget* parent = nullptr);
  ~GameOverWindows();
  GameOverWindows(const GameOverWindows&) = delete;
  GameOverWindows& operator=(const GameOverWindows&) = delete;

  // `GameView::ShowGameOverBox`: "Game Over!" with both clubs and their runs.
  void ShowGameOverBox();
  // `GameView::ShowBoxScoreReport`: the box-score report of the report file.
  void ShowBoxScoreReport();
  // `GameView::ShowGameDone`: the "Game Done" window.
  void ShowGameDone();

  BBGameDoneQuickBox& QuickBox();
  BBGAMEDONE& GameDone();

 private:
  QWidget* parent_;
  std::unique_ptr<BBGameDoneQuickBox> quickBox_;
  std::unique_ptr<BBGAMEDONE> gameDone_;
};

// The report window and "Game Done" hidden, each when it is on screen, by
// its own closing steps.
void HideGameEndWindows();

}  // namespace zephra::gamescreen
