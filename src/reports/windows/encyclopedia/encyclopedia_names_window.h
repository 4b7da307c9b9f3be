#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zephra::reports {

// `BBEncEditNames`: the 50 encyclopedia names in two columns of 25.
class BBEncEditNames : public QDialog {
 public:
  explicit BBEncEditNames(QWidget* parent);

  std::array<QLabel*, 50> EncLabel{};
  std::array<QLineEdit*, 50> EncText{};
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command1_Click();
};

// The Edit menu's "Encyclopedia Names": keeps the names as they are in
// `OldEncyclopediaNames`, then shows the editor modally.
void ShowBBEncEditNames();

}  // namespace zephra::reports
