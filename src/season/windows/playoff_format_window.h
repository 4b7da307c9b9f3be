#pragma once

#include <QDialog>

#include "platform/qt/controls/qt_control_array.h"

class QComboBox;
class QPushButton;

namespace zephra::season {

// `BbPlayoffFormat`, "Playoff Series Formats": the home-road format of each
// series length, the days off between rounds and for travel, and the
// playoff roster limit. Each choice is kept at once; "Ok" saves the rules.
class BbPlayoffFormat : public QDialog {
 public:
  explicit BbPlayoffFormat(QWidget* parent = nullptr);

  void Form_Activate();
  void OkCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* DaysOffBetweenRoundsList = nullptr;
  QComboBox* DaysOffTravelList = nullptr;
  QComboBox* PlayOffRosterLimitList = nullptr;
  platform::ControlArray<QComboBox> SeriesList{"SeriesList"};
  QPushButton* OkCommand = nullptr;
};

}  // namespace zephra::season
