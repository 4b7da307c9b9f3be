#pragma once

#include <QDialog>

#include "gamescreen/game_done.h"
#include "platform/qt/controls/qt_control_array.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zephra::gamescreen {

// `BBGAMEDONE`, "Game Done": the final score with runs, hits and errors, the
// clubs' records, the winning and losing pitchers and the player of the
// game with their photos; the game's three reports, the two mailings and
// "&Exit", which ends the game's life on the game screen. Hidden, not
// destroyed, when closed; every showing rebuilds it from the game state.
class BBGAMEDONE : public QDialog {
  Q_OBJECT

 public:
  explicit BBGAMEDONE(QWidget* parent = nullptr);

  // Fills the window from the game just finished (runs each time it shows).
  void Activate();
  void DisplayWinnerImage();
  void DisplayLoserImage();
  void DisplayMVPImage();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void ShowPhoto(QLabel* image, PhotoRole role);
  void ShowReport(int startTab);
  void SendBoxScore();
  void SendGameData();
  // Exit: `announce` lets a post-game announcement not yet made end first.
  void EndGameDone(bool announce);

  platform::ControlArray<QLabel> TeamLabel{"TeamLabel"};
  platform::ControlArray<QLabel> POINTLabel{"POINTLabel"};
  platform::ControlArray<QLabel> HitLabel{"HitLabel"};
  platform::ControlArray<QLabel> ERRORLabel{"ERRORLabel"};
  QLabel* Label1 = nullptr;
  QLabel* WinnerLabel = nullptr;
  QLabel* LoserLabel = nullptr;
  QLabel* MvpLabel = nullptr;
  QLabel* WPImage = nullptr;
  QLabel* LpImage = nullptr;
  QLabel* MvpImage = nullptr;
  QPushButton* BOXCommand = nullptr;
  QPushButton* PlayByPlayCommand = nullptr;
  QPushButton* ScoresheetCommand = nullptr;
  QGroupBox* EmailFrame = nullptr;
  QPushButton* SendBoxScoreCommand = nullptr;
  QPushButton* StatisticianCommand = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace zephra::gamescreen
