#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/windows/openers.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

using files::ShortcutFolder;

// The buttons that choose a folder besides the highlighted one; each sets
// the folder list to its folders in turn, so a missing Downloads folder
// leaves the seasons folder.
constexpr std::array<files::ShortcutButton, 4> kExportButtons{{
    {"Command1", "Export Oqsports-Data\\Baseball Folder", {ShortcutFolder::DataRoot}, 1},
    {"ExportToGameCommand", "Export To Game Folder", {ShortcutFolder::ProgramFolder}, 1},
    {"ExportToLeagueCommand", "Export To League Folder", {ShortcutFolder::LeagueFolder}, 1},
    {"ExportToDownloadsCommand", "Export To Downloads Folder",
     {ShortcutFolder::ProgramFolder, ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads}, 3},
}};

// Export Manager: the folder the manager and roster windows write a
// manager file into, or "CANCEL".
class BBExportManager : public QDialog {
 public:
  BBExportManager() {
    setObjectName("BBExportManager");
    setWindowTitle("Export Manager");
    auto* layout = new QVBoxLayout(this);
    auto* exportTo = new QGroupBox("Export To:", this);
    auto* exportLayout = new QVBoxLayout(exportTo);
    folders_ = new platform::DriveFolderList({}, exportTo);
    exportLayout->addWidget(folders_, 1);
    auto* highlighted = new QPushButton("Export To Highlighted Folder", exportTo);
    highlighted->setObjectName("ExportToHighlightedCommand");
    exportLayout->addWidget(highlighted);
    connect(highlighted, &QPushButton::clicked, this, [this] { Choose(folders_->Path().string()); });
    for (const files::ShortcutButton& b : kExportButtons) {
      auto* button = new QPushButton(b.Caption, exportTo);
      button->setObjectName(b.Control);
      exportLayout->addWidget(button);
      connect(button, &QPushButton::clicked, this, [this, &b] {
        folders_->SetPath(files::FollowShortcut(b.Folders(), folders_->Path()));
        Choose(folders_->Path().string());
      });
    }
    auto* cancel = new QPushButton("Cancel", exportTo);
    cancel->setObjectName("CancelCommand");
    exportLayout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { Choose(kExportCanceled); });
    layout->addWidget(exportTo);
    resize(520, 520);
  }

  const std::string& Chosen() const { return chosen_; }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // Closed by its frame, the window has chosen nothing: the export is cancelled.
    chosen_ = kExportCanceled;
    folders_->SetPath(store::Folders().LeagueFolder);
  }

 private:
  void Choose(std::string folder) {
    chosen_ = std::move(folder);
    hide();
  }

  platform::DriveFolderList* folders_ = nullptr;
  std::string chosen_ = kExportCanceled;
};

}  // namespace

std::string ShowBBExportManager() {
  static BBExportManager* window = nullptr;
  if (window == nullptr) window = new BBExportManager();
  platform::RunModal(window);
  return window->Chosen();
}

}  // namespace zephra::exchange
