#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

namespace zephra::season {

// `BBGAMELOGfilter`, "Game Log Search Filter": sixteen per-game minimums
// of the player card's game logs, kept in the store for the logs to read.
class BBGAMELOGfilter : public QDialog {
 public:
  explicit BBGAMELOGfilter(QWidget* parent = nullptr);

  void CLEARCommand_Click();
  void OKCommand_Click();

 private:
  std::array<QLineEdit*, 16> boxes_{};
};

}  // namespace zephra::season
