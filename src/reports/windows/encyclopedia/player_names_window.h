#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace zephra::reports {

// `BBEditEncyclopediaPlayerNames`: renames a player in every season and
// career of the current encyclopedia.
class BBEditEncyclopediaPlayerNames : public QDialog {
 public:
  explicit BBEditEncyclopediaPlayerNames(QWidget* parent);

  // (0) the current name, (1) the new one.
  std::array<QLineEdit*, 2> FirstNameText{};
  std::array<QLineEdit*, 2> LastNameText{};
  QPushButton* EditCommand;
  QPushButton* Command1;

 private:
  void EditCommand_Click();
};

void ShowBBEditEncyclopediaPlayerNames();

}  // namespace zephra::reports
