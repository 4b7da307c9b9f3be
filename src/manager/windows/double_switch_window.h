#pragma once

#include <QDialog>
#include <array>

#include "manager/dialogs/double_switch.h"

class QCheckBox;
class QLabel;
class QPushButton;

// "Select A Lineup Location For": the batting spot of a player entering the
// field, one button per spot.
namespace zephra::manager {

class BBDoubleSwitchQuickBox : public QDialog {
  Q_OBJECT

 public:
  explicit BBDoubleSwitchQuickBox(QWidget* parent = nullptr);
  // The spot for `slot` of `side` entering at `position`; spot 0 when the
  // box was closed. `fromBullpen`: the quick bullpen opened it.
  static dialogs::SwitchChoice Choose(int side, int slot, int position, bool fromBullpen);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplaySwitchCommands();
  void Clicked(int spot);
  int side_ = 0;
  int slot_ = 0;
  int position_ = 0;
  bool fromBullpen_ = false;
  dialogs::SwitchChoice choice_;
  QLabel* chooseLabel_ = nullptr;
  QLabel* pitcherSpotLabel_ = nullptr;
  QCheckBox* anySpot_ = nullptr;
  std::array<QPushButton*, 10> buttons_{};
};

}  // namespace zephra::manager
