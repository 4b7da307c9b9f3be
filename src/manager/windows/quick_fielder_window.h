#pragma once

#include <QDialog>
#include <vector>

#include "manager/dialogs/fielder_change.h"

class QCheckBox;
class QLabel;
class QListWidget;

// The quick fielder: the players who may take over one position of the
// side in the field; a click puts the chosen one in.
namespace zephra::manager {

class BBQUICKFIELDER : public QDialog {
  Q_OBJECT

 public:
  explicit BBQUICKFIELDER(QWidget* parent = nullptr);
  // Shows the window for `position` (2..9) of `side`, then again for each
  // position the change left empty.
  static void Replace(int side, int position);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayQuickBench();
  void Picked(int row);
  int side_ = 0;
  int position_ = 0;
  std::vector<dialogs::FielderCandidate> candidates_;
  std::vector<int> emptied_;
  QLabel* fielderLabel_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* image_ = nullptr;
  QListWidget* list_ = nullptr;
  QCheckBox* showAll_ = nullptr;
};

}  // namespace zephra::manager
