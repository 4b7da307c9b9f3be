#pragma once

#include <QWidget>
#include <array>

class QLineEdit;

namespace zephra::teams {

// `BBRenameLineups`, "Rename Saved Lineups": the names of the ten saved
// lineups of `CurrentTeam`, five against left-handers and five against
// right-handers.
class BBRenameLineups : public QWidget {
 public:
  BBRenameLineups();

  void Form_Activate();
  // "Set To Default Names": in memory only.
  void Command1_Click();
  // "Save": stores and writes the names, then hides; a blank box refuses.
  void SAVECommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QLineEdit*, 10> boxes_{};
};

// Shows `BBRenameLineups` modally for `CurrentTeam`.
void ShowBBRenameLineups();

}  // namespace zephra::teams
