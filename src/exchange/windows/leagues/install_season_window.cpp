/*
 * Installs a season package picked from a folder into a new league folder. Changing the folder
 * rebuilds the package list, clicking a package proposes a folder name, and Install passes both to
 * InstallSeason. Each change of the name, typed or proposed, goes through the same cleaning. After
 * a successful install the window is hidden and kept for the next opening, while a cancelled one
 * is destroyed.
 */
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>


#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/season_install/season_install.h"
#include "exchange/windows/openers.h"
#include "platform/files/folder_files.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_field_color.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/talk.h"
#include "store/setup/background_picture.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::exchange {

namespace {

using files::ShortcutFolder;

struct InstallShortcut {
  const char* Control;
  const char* Caption;
  ShortcutFolder Folder;
};

// The order matters: the constructor hands the buttons to the folder pane in this order, and
// OnShortcut uses the index it gets to look up the folder here. Index 1, for example, is the
// Downloads button and leads to ShortcutFolder::Downloads.
constexpr std::array<InstallShortcut, 3> kInstallShortcuts{{
    {"LookInGameCommand", "Look In Game Folder", ShortcutFolder::ProgramFolder},
    {"LookInDownloadsFolderCommand", "Look In Downloads Folder", ShortcutFolder::Downloads},
    {"LookInSeasonsCommand", "Look In Seasons Folder", ShortcutFolder::SeasonsFolder},
}};

// The zip and self-extracting files a folder's file list shows.
constexpr char kPackagePattern[] = "*.zip*;*.exe*";

// Season installation: a season package of the chosen folder unpacked into
// a new league folder, which becomes the active league.
class BBINSTALLSEASON : public QDialog {
 public:
  BBINSTALLSEASON() {
    setObjectName("BBINSTALLSEASON");
    setWindowTitle("Zephra Baseball Season Installation");
    auto* layout = new QGridLayout(this);
    auto* highlight = new QLabel("Highlight Season To Install:", this);
    highlight->setObjectName("Label2");
    layout->addWidget(highlight, 0, 0);
    packages_ = new QListWidget(this);
    packages_->setObjectName("ZipFileList");
    layout->addWidget(packages_, 1, 0);
    showAll_ = new QCheckBox("Display All Zip Files", this);
    showAll_->setObjectName("ZipDisplayAllZipFilesCheck");
    layout->addWidget(showAll_, 2, 0);
    removeDate_ = new QCheckBox("Remove Date Suffix (if any) When Installing", this);
    removeDate_->setObjectName("RemoveDateSuffixWhenInstallingCheck");
    layout->addWidget(removeDate_, 3, 0);
    auto* installTo = new QLabel("Install To:", this);
    installTo->setObjectName("Label1");
    layout->addWidget(installTo, 4, 0);
    seasons_ = new QLabel(this);
    seasons_->setObjectName("GameDirLabel");
    layout->addWidget(seasons_, 5, 0);
    folderName_ = new QLineEdit(this);
    folderName_->setObjectName("NewFolderText");
    layout->addWidget(folderName_, 6, 0);
    auto* from = new QGroupBox("Install From:", this);
    auto* fromLayout = new QVBoxLayout(from);
    std::vector<platform::FolderShortcut> shortcuts;
    for (const InstallShortcut& s : kInstallShortcuts) shortcuts.push_back({s.Control, s.Caption});
    folders_ = new platform::DriveFolderList(shortcuts, from);
    fromLayout->addWidget(folders_);
    layout->addWidget(from, 0, 1, 7, 1);
    auto* buttons = new QHBoxLayout;
    auto* install = new QPushButton("Install", this);
    install->setObjectName("Command1");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    buttons->addStretch();
    buttons->addWidget(install);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 7, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // The proposal replaces whatever was typed, and setText sends it through the textChanged
    // handler below, so it is cleaned too.
    connect(packages_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      folderName_->setText(platform::ToQString(files::ProposedSeasonFolder(platform::FromQString(item->text()))));
    });
    connect(showAll_, &QCheckBox::clicked, this, [this] { BuildList(); });
    // clicked is not emitted by the setChecked call in showEvent, so opening the window does not
    // save the setup.
    connect(removeDate_, &QCheckBox::clicked, this, [](bool ticked) {
      store::Setup().InstallRemoveDateSuffix = ticked ? 1 : 0;
      store::SaveSetupFile();
    });
    // setText fires textChanged again, so this handler calls itself once more after a correction.
    // It stops because the text then equals its cleaned form, which requires that
    // CleanSeasonFolderName leaves its own result unchanged.
    connect(folderName_, &QLineEdit::textChanged, this, [this](const QString& text) {
      const QString cleaned = platform::ToQString(
          files::CleanSeasonFolderName(platform::FromQString(text), removeDate_->isChecked()));
      if (cleaned != text) folderName_->setText(cleaned);
    });
    connect(install, &QPushButton::clicked, this, [this] { Install(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    folders_->OnShortcut = [this](int index) {
      folders_->SetPath(
          files::FollowPackageShortcut(kInstallShortcuts[static_cast<std::size_t>(index)].Folder, folders_->Path()));
    };
    // The name belonged to a package of the folder just left, so it is cleared along with the old
    // list.
    folders_->OnFolderChange = [this] {
      folderName_->clear();
      BuildList();
    };
    resize(820, 520);
    platform::SetBackgroundPicture(this, store::BackgroundPicture());
  }

  // Cancel, the frame's close and Esc discard the window once it hides.
  bool Cancelled() const { return cancelled_; }

  // QDialog sends Esc and the frame's close through reject() as well. The flag is set before the
  // base call because that call hides the window, after which the opener reads it. A successful
  // install uses hide() and so does not set it.
  void reject() override {
    cancelled_ = true;
    QDialog::reject();
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // A restore from the minimised state must keep the chosen folder and the typed name, so only a
    // real opening goes on to the reset.
    if (event->spontaneous()) return;
    removeDate_->setChecked(store::Setup().InstallRemoveDateSuffix == 1);
    platform::SetFieldBackColor(packages_, store::kFormBackColor);
    platform::SetFieldBackColor(folderName_, store::kFormBackColor);
    const std::filesystem::path seasons = files::FolderOf(ShortcutFolder::SeasonsFolder);
    seasons_->setText(platform::ToQString(seasons.string()));
    // Every opening starts in the game folder, wherever the last one ended.
    folders_->SetPath(files::FolderOf(ShortcutFolder::ProgramFolder));
    BuildList();
    folderName_->clear();
  }

 private:
  // Two filters apply: the file pattern first, then ListsAsSeasonPackage, which takes the state of
  // the "Display All Zip Files" box. That is why ticking the box has to rebuild the list.
  void BuildList() {
    packages_->clear();
    for (const std::string& name : platform::FolderFiles(folders_->Path(), kPackagePattern)) {
      if (files::ListsAsSeasonPackage(name, showAll_->isChecked())) {
        packages_->addItem(platform::ToQString(name));
      }
    }
  }

  void Install() {
    // With no row selected the file part is empty and the path is just the folder with a trailing
    // separator. With "2001.zip" selected in a folder "Packages" it is "Packages/2001.zip".
    // InstallSeason gets the path in both cases.
    const QListWidgetItem* item = packages_->currentItem();
    const std::filesystem::path package =
        folders_->Path() / (item != nullptr ? platform::FromQString(item->text()) : std::string());
    platform::DialogTalk talk;
    // Lives until Install returns; InstallSeason receives its switch and so decides when the
    // pointer changes.
    platform::ShownBusyPointer busy;
    const bool installed =
        files::InstallSeason(talk, package, platform::FromQString(folderName_->text()), busy.Switch());
    // After a failed install the window stays open with the selection and name kept for another
    // try.
    if (installed) {
      folderName_->clear();
      hide();
    }
  }

  // Nothing sets this back to false, so a cancelled window cannot be reused and has to be deleted.
  bool cancelled_ = false;
  QListWidget* packages_ = nullptr;
  QCheckBox* showAll_ = nullptr;
  QCheckBox* removeDate_ = nullptr;
  QLabel* seasons_ = nullptr;
  QLineEdit* folderName_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
};

}  // namespace

void OpenBBINSTALLSEASON() {
  static BBINSTALLSEASON* window = nullptr;
  if (window == nullptr) window = new BBINSTALLSEASON();
  // The code below relies on RunModal returning only after the window has hidden: the flag is
  // final by then, and the delete does not happen inside one of the window's own handlers.
  platform::RunModal(window);
  // A cancelled window starts afresh at its next opening.
  if (window->Cancelled()) {
    delete window;
    window = nullptr;
  }
}

}  // namespace zephra::exchange
