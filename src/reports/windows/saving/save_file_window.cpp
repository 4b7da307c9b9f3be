/*
 * Asks for a folder and file name and keeps them in `chosen_`; it writes no file itself. An empty
 * `chosen_` means that nothing was chosen.
 */
#include "reports/windows/saving/save_file_window.h"

#include <QApplication>
#include <QVBoxLayout>

#include "platform/files/folders.h"
#include "reports/windows/saving/save_location_panel.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

// The body uses `extension_` because the parameter has been moved from. An extension ".txt" gives
// the file pattern "*.txt*".
BBOrvelSaveFile::BBOrvelSaveFile(std::string extension) : extension_(std::move(extension)) {
  setObjectName("BBOrvelSaveFile");
  setWindowTitle("Choose file name and location.");
  auto* layout = new QVBoxLayout(this);
  panel_ = new SaveLocationPanel(this, "*" + extension_ + "*");
  layout->addWidget(panel_, 1);
  AddSaveCancelButtons(this, layout, [this] { SAVECommand_Click(); }, [this] { CANCELCOMMAND_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  resize(560, 360);
}

void BBOrvelSaveFile::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  chosen_.reset();
  panel_->Start(platform::DefaultDrive(), store::Folders().LeagueFolder, extension_);
  panel_->FileNameText->setFocus();
}

// A refused name leaves the window open for another. The extension is added here: "report" with
// ".txt" becomes "report.txt".
void BBOrvelSaveFile::SAVECommand_Click() {
  const std::string name = panel_->TypedName();
  if (!AcceptSaveName(name)) return;
  chosen_ = SaveLocation{panel_->Folder(), name + extension_};
  hide();
}

void BBOrvelSaveFile::CANCELCOMMAND_Click() {
  chosen_.reset();
  hide();
}

}  // namespace zephra::reports
