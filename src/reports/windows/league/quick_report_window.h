#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

// `BBQuickLeagueReport`: one report over one or both leagues with the
// chosen sections. Its handlers call the quick report's core.
namespace zephra::reports {

class BBQuickLeagueReport : public QDialog {
 public:
  explicit BBQuickLeagueReport(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildReport();

  QCheckBox* leagueChecks_[3];
  QCheckBox* standings_;
  QCheckBox* previousDay_;
  QCheckBox* rankings_;
  QCheckBox* leaders_;
  QCheckBox* boxScores_;
  QComboBox* startMonth_;
  QComboBox* startDay_;
  QComboBox* stopMonth_;
  QComboBox* stopDay_;
};

}  // namespace zephra::reports
