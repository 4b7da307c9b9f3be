#pragma once

#include <QWidget>
#include <vector>

#include "teams/card/edits/header_edits.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The card header's edit windows, each shown modally from its label.
namespace zephra::teams {

// `BBChangePlayerHomePark`, "Change Player Home Park": the shown player's
// real league, season and home park.
class BBChangePlayerHomePark : public QWidget {
 public:
  BBChangePlayerHomePark();
  void Form_Activate();
  void LeagueList_Click(int index);
  void YearList_DblClick(int index);
  void PARKList_DblClick(int index);
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label1_;
  QListWidget* leagues_;
  QListWidget* years_;
  QListWidget* parks_;
  std::vector<ParkEntry> parkTable_;
  bool suppressListEvents_ = false;
};

// `BBEditInjuryStatus`, "Edit Injury Status": the return date.
class BBEditInjuryStatus : public QWidget {
 public:
  BBEditInjuryStatus();
  void Form_Activate();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* months_;
  QComboBox* days_;
};

// `BbChangeOriginalTeamForm`, "Change Original Team".
class BbChangeOriginalTeamForm : public QWidget {
 public:
  BbChangeOriginalTeamForm();
  void Form_Activate();
  void SaveCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* text1_;
};

// The header labels' clicks: each opens its window where the card allows it.
void PARKlabelClick();
void InjuryOutLabelClick();
void OriginalTeamLabelClick();

}  // namespace zephra::teams
