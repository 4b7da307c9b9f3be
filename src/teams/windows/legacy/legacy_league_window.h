#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace zephra::teams {

// `BBLegacyLeague`, "Legacy Roll Tool": rolls the open league into a new
// league folder for its next season, then shows the general manager dashboard.
class BBLegacyLeague : public QWidget {
 public:
  BBLegacyLeague();

  void Form_Activate();
  // "Cancel": hides the window.
  void ExitCommand_Click();
  // "Roll To New Year!": the whole roll.
  void RollCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QCheckBox* retire_ = nullptr;
  QRadioButton* fictional_ = nullptr;
  QRadioButton* real_ = nullptr;
  QComboBox* rounds_ = nullptr;
  QLabel* notFinished_ = nullptr;
};

}  // namespace zephra::teams
