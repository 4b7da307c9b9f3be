#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/windows/openers.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/upper_case.h"
#include "store/files/file_layer.h"
#include "store/setup/folders_state.h"
#include "teams/manager_files/manager_file.h"

namespace zephra::exchange {

namespace {

// Import Managers: a double-clicked manager file becomes the manager
// profile of its team (or of the team the opener restricts it to). The
// window stays open for further files until "&Ok".
class BBIMPORTCOACHES : public QDialog {
 public:
  BBIMPORTCOACHES() {
    setObjectName("BBIMPORTCOACHES");
    setWindowTitle("Import Managers");
    auto* layout = new QHBoxLayout(this);
    auto* available = new QGroupBox("Available Manager Files", this);
    auto* availableLayout = new QVBoxLayout(available);
    label_ = new QLabel(available);
    label_->setObjectName("Label1");
    availableLayout->addWidget(label_);
    files_ = new QListWidget(available);
    files_->setObjectName("File1");
    availableLayout->addWidget(files_, 1);
    auto* hint = new QLabel("Double-click the file to assign it to it's proper team.", available);
    hint->setObjectName("Label2");
    hint->setWordWrap(true);
    availableLayout->addWidget(hint);
    auto* ok = new QPushButton("&Ok", available);
    ok->setObjectName("Command1");
    availableLayout->addWidget(ok);
    layout->addWidget(available, 1);
    auto* from = new QGroupBox("Import From:", this);
    auto* fromLayout = new QVBoxLayout(from);
    std::vector<platform::FolderShortcut> shortcuts;
    for (const files::ImportShortcut& s : files::kImportShortcuts) shortcuts.push_back({s.Control, s.Caption});
    folders_ = new platform::DriveFolderList(shortcuts, from);
    fromLayout->addWidget(folders_);
    layout->addWidget(from, 1);

    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      teams::ImportManagerFile(folders_->Path() / platform::FromQString(item->text()), importTeam_);
      ShowFiles();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
      importTeam_ = 0;
      hide();
    });
    folders_->OnShortcut = [this](int index) {
      const files::ImportShortcut& shortcut = files::kImportShortcuts[static_cast<std::size_t>(index)];
      folders_->SetPath(files::FollowShortcut(shortcut.Folders(), folders_->Path()));
    };
    folders_->OnFolderChange = [this] { ShowFiles(); };
    resize(760, 460);
  }

  void SetImportTeam(int team) { importTeam_ = team; }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    label_->setText("Manager files: League Folder");
    folders_->SetPath(store::Folders().LeagueFolder);
    ShowFiles();
  }

 private:
  void ShowFiles() {
    files_->clear();
    std::vector<std::string> names = store::Files().FileNames(folders_->Path());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (platform::UpperCase(name).find(".MAN") != std::string::npos) files_->addItem(platform::ToQString(name));
    }
  }

  QLabel* label_ = nullptr;
  QListWidget* files_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
  int importTeam_ = 0;
};

}  // namespace

void OpenBBIMPORTCOACHESForTeam(int team) {
  static BBIMPORTCOACHES* window = nullptr;
  if (window == nullptr) window = new BBIMPORTCOACHES();
  window->SetImportTeam(team);
  platform::RunModal(window);
}

void OpenBBIMPORTCOACHES() { OpenBBIMPORTCOACHESForTeam(0); }

}  // namespace zephra::exchange
