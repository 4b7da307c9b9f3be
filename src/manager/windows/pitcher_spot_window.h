#pragma once

#include <QDialog>

class QListWidget;

// "Choose Player To Be Removed From Lineup": the batter who leaves the
// order for the pitcher when the designated hitter takes the field.
namespace zephra::manager {

class BbFindNewPitcherSpot : public QDialog {
  Q_OBJECT

 public:
  explicit BbFindNewPitcherSpot(QWidget* parent = nullptr);
  // The spot chosen for `side` whose designated hitter bats in
  // `hitterSpot`; 99 when cancelled.
  static int Choose(int side, int hitterSpot);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Picked(int row);
  int side_ = 0;
  int hitterSpot_ = 0;
  int chosen_ = 99;
  QListWidget* list_ = nullptr;
};

}  // namespace zephra::manager
