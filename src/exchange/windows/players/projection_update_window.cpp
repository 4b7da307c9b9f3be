/*
 * Choosing a folder refills the file list, and the update button turns the selected file into
 * changes to the league folder. The file is read and may be refused first, then the user confirms,
 * and only then is the league touched. One window object serves every opening: closing or
 * finishing hides it, so the folder last looked at is still there next time.
 */
#include "exchange/windows/players/projection_update_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/projection/projection_update.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

constexpr char kConfirmTitle[] = "Please Confirm!";
constexpr char kResetQuestion[] = "Reset Depth Charts, Bullpens, and Rotations?";

using files::ShortcutFolder;

// A button's position here is the index the folder list reports when it is pressed, so the
// constructor must pass the captions in this same order. The trailing number matches how many
// folders the entry names: 2 for the downloads button, 1 for the others.
constexpr std::array<files::ShortcutButton, 3> kShortcuts{{
    {"LookInSeasonFolderCommand", "Look In Seasons Folder", {ShortcutFolder::SeasonsFolder}, 1},
    {"LookInDownloadsFolderCommand", "Look In Downloads Folder",
     {ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads}, 2},
    {"LookInGameCommand", "Look In Game Folder", {ShortcutFolder::ProgramFolder}, 1},
}};

}  // namespace

BBProjectionUpdate::BBProjectionUpdate(QWidget* parent) : QDialog(parent) {
  setObjectName("BBProjectionUpdate");
  setWindowTitle("Projection Update");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Update stats and rosters with UPDATE.txt.", this));
  layout->addWidget(new QLabel("Double-click UPDATE.txt file and press Update Projection.", this));
  auto* from = new QGroupBox("Install From:", this);
  auto* fromLayout = new QVBoxLayout(from);
  std::vector<platform::FolderShortcut> shortcuts;
  for (const files::ShortcutButton& s : kShortcuts) shortcuts.push_back({s.Control, s.Caption});
  fromLayout->addWidget(new QLabel("Drive:", from));
  folders_ = new platform::DriveFolderList(shortcuts, from);
  fromLayout->addWidget(folders_, 1);
  layout->addWidget(from, 2);
  files_ = new platform::FolderFileList(this, "*UPDATE.txt*");
  files_->setObjectName("File1");
  layout->addWidget(files_, 1);
  auto* buttons = new QHBoxLayout;
  auto* update = new QPushButton("Update Projection", this);
  update->setObjectName("UpdateCommand");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseCommand");
  buttons->addStretch();
  buttons->addWidget(update);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  resize(520, 560);

  folders_->OnFolderChange = [this] { files_->SetFolder(folders_->Path()); };
  folders_->OnShortcut = [this](int index) {
    // The current path goes in along with the button's folders, so the folder chosen can depend on
    // where the list already stands.
    folders_->SetPath(files::FollowShortcut(kShortcuts[static_cast<std::size_t>(index)].Folders(), folders_->Path()));
  };
  connect(update, &QPushButton::clicked, this, [this] { Update(); });
  // Hiding keeps the object alive for OpenBBProjectionUpdate, which holds on to its pointer and
  // shows it again.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void BBProjectionUpdate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only an empty path is replaced by the seasons folder; a folder picked earlier survives
  // reopening.
  if (folders_->Path().empty()) folders_->SetPath(files::FolderOf(ShortcutFolder::SeasonsFolder));
  files_->SetFolder(folders_->Path());
}

void BBProjectionUpdate::Update() {
  const std::string name = files_->SelectedName();
  // An empty name stops here too, before a path is built from it.
  if (name.size() <= 3) {
    platform::Tell("Please select a .upd file!");
    return;
  }
  const files::ProjectionFile projection = files::ReadProjectionFile(files_->Folder() / name);
  // A non-empty refusal ends the update before its records are used.
  if (!projection.Refusal.empty()) {
    platform::Tell(projection.Refusal, kConfirmTitle);
    return;
  }
  const int count = static_cast<int>(projection.Records.size());
  if (!platform::Ask(files::ProjectionQuestion(store::Folders().LeagueFolder, name, count), kConfirmTitle,
                     platform::DialogIcon::Critical)) {
    return;
  }
  // Qt stacks override cursors, so this one needs exactly one restore on the failure path and one
  // on the success path.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // A FileError from any step in this block skips the steps after it, and the window stays open.
    store::LoadLeagueTeams();
    files::UpdateFromProjection(store::Folders().LeagueFolder, projection.Records);
    if (platform::Ask(kResetQuestion, kResetQuestion, platform::DialogIcon::Critical)) files::ResetManagerDefaults(store::Folders().LeagueFolder);
  } catch (const store::FileError& failure) {
    QApplication::restoreOverrideCursor();
    store::ShowFileError(failure, kConfirmTitle);
    return;
  }
  QApplication::restoreOverrideCursor();
  platform::Tell("Update Complete!");
  hide();
}

void OpenBBProjectionUpdate() {
  // Built on the first call and reused from then on; it has no parent to delete it.
  static BBProjectionUpdate* window = nullptr;
  if (window == nullptr) window = new BBProjectionUpdate();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
