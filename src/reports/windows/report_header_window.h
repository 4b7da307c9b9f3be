#pragma once

#include <QDialog>

class QLineEdit;

namespace zephra::reports {

// `BBREPORTHEADER`, "Report Header/Footer": the texts put around saved
// reports, web pages and printouts. "&Ok" sets them, "&Cancel" removes them.
class BBREPORTHEADER : public QDialog {
 public:
  BBREPORTHEADER();

  QLineEdit* HeaderText;
  QLineEdit* FooterText;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OkCommand_Click();
  void CancelCommand_Click();
};

// `REPORTHEADERMENU_Click`: shows the window modally.
void ShowReportHeaderWindow();

}  // namespace zephra::reports
