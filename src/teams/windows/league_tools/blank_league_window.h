#pragma once

#include <QWidget>

class QLineEdit;

namespace zephra::teams {

// `BBblankLeague`, "Create A Blank League": a new, empty league folder under
// Seasons, opened as the active league.
class BBblankLeague : public QWidget {
 public:
  BBblankLeague();

  void Command2_Click();  // "C&reate Folder"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* name_ = nullptr;
};

}  // namespace zephra::teams
