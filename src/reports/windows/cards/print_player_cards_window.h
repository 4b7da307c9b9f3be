#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

// `BBPrintPlayerCards`: the roster window's listed players of its club, of
// which the chosen ones are printed as small business cards or large
// postcards with real or replay statistics.
namespace zephra::reports {

class BBPrintPlayerCards : public QDialog {
 public:
  explicit BBPrintPlayerCards(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayRoster();
  void Print();

  QComboBox* zlist_;
  QRadioButton* options_[2];
  QListWidget* list_;
  QLabel* teamLabel_;
};

// The roster window's "Print Player Cards": the window, modal.
void OpenBBPrintPlayerCards();

}  // namespace zephra::reports
