#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zephra::reports {

// `BbGameRecaps`: chooses played games of the open league and writes their
// heading lines, box scores and recaps into one text or web-page file in
// the league folder, which is then opened for the user.
class BbGameRecaps : public QDialog {
  Q_OBJECT

 public:
  explicit BbGameRecaps(QWidget* parent = nullptr);

  void Form_Activate();
  void BuildBoxList();
  void TEAMList_Click();
  void SelectAllCommand_Click();
  void CLEARCommand_Click();
  void RecapFileTypeList_Click();
  void ExitCommand_Click();
  void CreateRecapReportCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The message; the file name box then holds the default name again.
  void ShowFailure(const std::string& message, const char* title);

  QComboBox* TeamList = nullptr;
  QListWidget* BoxList = nullptr;
  QCheckBox* GameRecapCheck = nullptr;
  QCheckBox* BoxScoreCheck = nullptr;
  QLineEdit* RecapText = nullptr;
  QComboBox* RecapFileTypeList = nullptr;
  QLabel* FileExtLabel = nullptr;
  QPushButton* SelectAllCommand = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* CreateRecapReportCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  std::vector<int> RecapTeamNumbers;
  std::vector<std::string> RecapBoxNames;
  bool loading_ = false;
};

}  // namespace zephra::reports
