#pragma once

#include <array>
#include <vector>

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;

namespace zephra::teams {

// `BBDRAFTGENERALMANAGERS`, "Zephra Baseball General Managers": for each
// league team whether a person or the computer drafts, and the computer's
// preferences.
class BBDRAFTGENERALMANAGERS : public QDialog {
 public:
  BBDRAFTGENERALMANAGERS();
  void Form_Activate();
  void ShowTeam();
  void GMOption_Click(int kind);
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int Team() const;

  std::vector<int> teams_;
  QListWidget* teamList_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QGroupBox* managerFrame_ = nullptr;
  QGroupBox* preferencesFrame_ = nullptr;
  std::array<QRadioButton*, 2> gmOption_{};
  std::array<QSlider*, 6> scroll_{};
  QComboBox* ageList_ = nullptr;
  bool showing_ = false;  // while a team is shown, the controls' signals store nothing
};

}  // namespace zephra::teams
