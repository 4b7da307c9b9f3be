#pragma once

#include <QComboBox>

namespace zephra::shell {

// The opening screen's league filter: its entries read "1-" and "2-" before
// the league names, but a chosen league shows its bare name.
class LeagueChoiceCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zephra::shell
