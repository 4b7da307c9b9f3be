/*
 * Asks for a folder and name and writes the grid it was given as a CSV file. The outcome is kept
 * in `saved_`, which ShowBBCsv returns once the modal run ends.
 */
#include "reports/windows/saving/csv_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>

#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "reports/windows/saving/save_location_panel.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

// The grid is held as long as the window, so a second try after a failed save writes the same
// data.
BBCsv::BBCsv(CsvGrid grid) : grid_(std::move(grid)) {
  setObjectName("BBCsv");
  setWindowTitle("Save CSV As File");
  auto* layout = new QVBoxLayout(this);
  RemoveLeftRightCheck = new QCheckBox("Remove Bats/Throws (*,#) Designations From Report", this);
  RemoveLeftRightCheck->setObjectName("RemoveLeftRightCheck");
  layout->addWidget(RemoveLeftRightCheck);
  panel_ = new SaveLocationPanel(this, "*");
  layout->addWidget(panel_, 1);
  AddSaveCancelButtons(this, layout, [this] { SAVECommand_Click(); }, [this] { CANCELCOMMAND_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  // A reference, so the correction below changes the setup itself: a stored 7 becomes 0 and the
  // box starts unticked.
  std::uint8_t& remove = store::Setup().CsvRemoveBatsThrows;
  if (remove > 1) remove = 0;
  RemoveLeftRightCheck->setChecked(remove == 1);
  resize(560, 380);
}

void BBCsv::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  saved_ = false;
  panel_->Start(platform::DefaultDrive(), store::Folders().LeagueFolder, ".csv");
  panel_->FileNameText->setFocus();
}

// The tick is stored in the setup before the file is written, so it is kept even if that fails. On
// failure the window stays open.
void BBCsv::SAVECommand_Click() {
  const bool removeMarks = RemoveLeftRightCheck->isChecked();
  store::Setup().CsvRemoveBatsThrows = removeMarks ? 1 : 0;
  store::SaveSetupFile();
  if (!SaveCsvFile(panel_->Folder(), panel_->TypedName(), grid_, removeMarks)) return;
  saved_ = true;
  hide();
}

void BBCsv::CANCELCOMMAND_Click() { hide(); }

bool ShowBBCsv(CsvGrid grid) {
  BBCsv window(std::move(grid));
  platform::RunModal(&window);
  return window.Saved();
}

}  // namespace zephra::reports
