#pragma once

#include <QDialog>

class QFrame;

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zephra::gamescreen {

class TeamPreview;

// `BbGameTeams2009`: the date, day or night, the visiting and the home team
// (each from a league folder's list, with a summary) and the park of a game
// off the schedule; "Play" sets the game up and opens the game window.
class BbGameTeams2009 : public QDialog {
  Q_OBJECT

 public:
  explicit BbGameTeams2009(bool leagueGame, QWidget* parent = nullptr);

  // The activation: the lists filled and the picks cleared.
  void Activate();
  // Fills the park list.
  void ShowAllParks();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void TeamDirChange(int side);
  void TeamListClick(int side);
  void ShowTeamList(int side);
  void ClearSide(int side);
  void PlayCommandClick();
  void CancelCommandClick();

  bool leagueGame_;
  QCalendarWidget* monthView_;
  QRadioButton* dayOption_;
  QRadioButton* nightOption_;
  QListWidget* parkList_;
  QLineEdit* teamDir_[3] = {};
  QListWidget* teamList_[3] = {};
  TeamPreview* roster_[3] = {};
  QLabel* teamLabel_[3] = {};
  QFrame* thirdColorLine_[3] = {};
  QLabel* leagueGame_label_ = nullptr;
};

}  // namespace zephra::gamescreen
