#pragma once

#include <QDialog>

#include "reports/csv_save.h"

class QCheckBox;

namespace zephra::reports {

class SaveLocationPanel;

// `BBCsv`, "Save CSV As File": the folder and name of a grid's CSV file, and
// whether player names lose their bats/throws marks.
class BBCsv : public QDialog {
 public:
  explicit BBCsv(CsvGrid grid);

  QCheckBox* RemoveLeftRightCheck;
  // Whether "Save" wrote the file.
  bool Saved() const { return saved_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SAVECommand_Click();
  void CANCELCOMMAND_Click();

  CsvGrid grid_;
  SaveLocationPanel* panel_;
  bool saved_ = false;
};

// Shows `BBCsv` modally for `grid`; true when the file was written.
bool ShowBBCsv(CsvGrid grid);

}  // namespace zephra::reports
