#pragma once

#include <array>

#include <QDialog>

class QLineEdit;

namespace zephra::teams {

// `BBDraftEligibility`, "Set Player Draft Eligibility": the ranges of season,
// age, plate appearances and innings that make a free agent draftable.
class BBDraftEligibility : public QDialog {
 public:
  BBDraftEligibility();
  void Form_Activate();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // In the rules' order: PA, IP, age, year; each minimum then maximum.
  std::array<QLineEdit*, 8> boxes_{};
};

}  // namespace zephra::teams
