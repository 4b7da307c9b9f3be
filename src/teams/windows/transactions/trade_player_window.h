#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::teams {

// `BBTRADEPLAYER`, "Trade Player": sends the marked players of the trading
// team to the team chosen in its list.
class BBTRADEPLAYER : public QWidget {
 public:
  BBTRADEPLAYER();
  void Form_Activate();
  void TradeCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QPushButton* trade_ = nullptr;
  std::vector<int> teams_;
};

}  // namespace zephra::teams
