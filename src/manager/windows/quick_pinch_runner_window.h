#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QTableWidget;

// The quick pinch runner: the batting side's bench, fastest first, to run
// for the runner on the base the game window was clicked at.
namespace zephra::manager {

class BBQuickPinchRunner : public QDialog {
  Q_OBJECT

 public:
  explicit BBQuickPinchRunner(QWidget* parent = nullptr);
  // For the runner on the game's `CurrentRunnerBase`, modal.
  static void Open();

  void DisplayPinchRunners();
  QSize sizeHint() const override { return {560, 420}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DoubleClicked(int row);
  void Widths();

  int side_ = 0;
  int base_ = 0;
  std::vector<int> candidates_;
  QTableWidget* list_ = nullptr;
  QCheckBox* include_ = nullptr;
  QLabel* bench_ = nullptr;
  QLabel* hint_ = nullptr;
};

}  // namespace zephra::manager
