#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QFrame;

// The player card `BBPLAYER`: the header, the ratings panel and the tabs of
// one player, shown modally. Its handlers call the card's core
// (teams/card) and copy what it leaves onto the controls.
namespace zephra::teams {

class BBPLAYER : public QWidget {
 public:
  BBPLAYER();
  ~BBPLAYER() override;
  static BBPLAYER& Instance();
  static BBPLAYER* Existing();

  void Form_Activate();
  void PlayerList_Click(int row);
  void SSTab1_Click(int tab);
  void Command1_Click();
  void InternetCommand_Click();
  // The controls as the card's core left them.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildHeader();
  QWidget* BuildRatings();
  QWidget* BuildTabs();
  void ShowLabels();
  void FramePositionLabel();
  void ShowPicture();

  QLabel* image_;
  QFrame* thirdColorLine_;
  QListWidget* playerList_;
  QPushButton* internet_;
  QTabWidget* tabs_;
  QTableWidget* ratings_;
  bool filling_ = false;
};

}  // namespace zephra::teams
