#pragma once

#include <QDialog>

class QLabel;

namespace zephra::exchange {

// The Synchronize League Statistic Files window: "&Begin" exports every
// played game, resets the league's statistics and imports the games again
// in date order, `Label3` telling the step.
class BBSYNCHRONIZE : public QDialog {
 public:
  explicit BBSYNCHRONIZE(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Begin();

  QLabel* progress_ = nullptr;
};

}  // namespace zephra::exchange
