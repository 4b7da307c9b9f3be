#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "reports/report_save.h"

namespace zephra::reports {

class SaveLocationPanel;

// `BBOrvelSaveFile`, "Choose file name and location.": the folder and name
// of a saved report, for one extension.
class BBOrvelSaveFile : public QDialog {
 public:
  explicit BBOrvelSaveFile(std::string extension);

  // The choice: nothing until "Save" accepts a name, and after "Cancel".
  const std::optional<SaveLocation>& Chosen() const { return chosen_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SAVECommand_Click();
  void CANCELCOMMAND_Click();

  std::string extension_;
  SaveLocationPanel* panel_;
  std::optional<SaveLocation> chosen_;
};

}  // namespace zephra::reports
