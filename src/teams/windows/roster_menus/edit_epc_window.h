#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace zephra::teams {

// `BBEditEPC`, "Edit Today's Estimated Pitch Count(EPC)": changes today's
// estimated pitch count of the player in `PlayerSlot` of `CurrentSide`.
class BBEditEPC : public QWidget {
 public:
  BBEditEPC();

  void Form_Activate();
  void Text1_Change();
  // "Save": stores the pending count and hides the window; with no valid
  // count in the box it refuses, leaving the count as it was.
  void Command2_Click();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  std::optional<int> pending_;
};

// Shows `BBEditEPC` modally for the player in `PlayerSlot`.
void ShowBBEditEPC();

}  // namespace zephra::teams
