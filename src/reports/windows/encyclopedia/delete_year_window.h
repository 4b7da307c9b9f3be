#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zephra::reports {

// `BBEncyclopediaDeleteYear`, "Delete Year From Encyclopedia": deletes every
// player and team season of the typed year.
class BBEncyclopediaDeleteYear : public QDialog {
 public:
  explicit BBEncyclopediaDeleteYear(QWidget* parent);

  QLineEdit* YearText;
  QPushButton* DeleteCommand;
  QPushButton* CancelCommand;

 private:
  void DeleteCommand_Click();
};

// Shows the window modally; returns whether the year was deleted.
bool ShowBBEncyclopediaDeleteYear();

}  // namespace zephra::reports
