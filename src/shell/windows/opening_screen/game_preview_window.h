#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zephra::shell {

// `BBUpcomingGamePreview` ("Game Preview"): the two teams of a scheduled
// game with their records, in their home colours, and its date. "Play
// Now!" marks the game to be started; "Cancel" and the close box do not.
class BBUpcomingGamePreview : public QDialog {
  Q_OBJECT

 public:
  BBUpcomingGamePreview(int scheduleGame, QWidget* parent = nullptr);

 private:
  QLabel* teamLabel_[2];
  QLabel* gameDateLabel_;
};

// Shows the preview of the schedule game modally.
void OpenBBUpcomingGamePreview(int scheduleGame);

}  // namespace zephra::shell
