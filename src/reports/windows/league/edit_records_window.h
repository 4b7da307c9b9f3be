#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;

// `BBEditRecords`: the record book's categories, each with its five best
// single-game and season marks to correct. Edits go into the book in
// memory at once; "Save" writes it, "Cancel" may discard them.
namespace zephra::reports {

class BBEditRecords : public QDialog {
 public:
  explicit BBEditRecords(QWidget* parent = nullptr);

  // Opens on the book whose folder the caller has set: the all-time book
  // or the league's.
  void SetAllTime(bool allTime) { allTime_ = allTime; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ShowCategory(int row);
  void Save();
  void Cancel();

  QListWidget* recordList_;
  QLabel* recordLabel_;
  QLabel* dirLabel_;
  // Per row 1..10 (index 0 unused): value, holder, team, opponent, date.
  std::array<std::array<QLineEdit*, 5>, 11> boxes_{};
  std::vector<int> categories_;
  int category_ = 0;
  bool allTime_ = false;
  bool filling_ = false;
};

}  // namespace zephra::reports
