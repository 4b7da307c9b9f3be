#pragma once

#include <array>
#include <vector>

#include <QDialog>

class QComboBox;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace zephra::teams {

// `BBDRAFTORDER`, "Zephra Baseball Draft Order": the rounds, the style and
// which team picks at each position of each round.
class BBDRAFTORDER : public QDialog {
 public:
  BBDRAFTORDER();
  void Form_Activate();
  void DrawGrid();
  void Grid_Click(int row, int column);
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<int> teams_;
  std::array<QRadioButton*, 2> style_{};
  QComboBox* rounds_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QTableWidget* grid_ = nullptr;
  bool activating_ = false;
};

}  // namespace zephra::teams
