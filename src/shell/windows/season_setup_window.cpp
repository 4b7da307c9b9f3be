/*
 * Lets the user point the program at a data drive and switch the active league. OpenBBSETUPFORM
 * builds the dialog, fills it through Activate and runs it modally. The tree only writes a path
 * into a label, which Save later reads; the recent list hands its entry straight to ChooseLeague.
 * Both ways end in Finish, which reloads and saves the league's teams before closing. The drive
 * and the start-up check box are stored as soon as they change, apart from Save.
 */
#include "shell/windows/season_setup_window.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "loading/team_load.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/season_switch.h"
#include "shell/windows/menus/openers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

namespace {

// The StartupScreenChoice value for this window, the same number that OpenStartScreen maps to
// OpenBBSETUPFORM; change both together.
constexpr int kStartOnThisWindow = 7;

QLabel* Caption(const char* text, QWidget* parent) { return new QLabel(text, parent); }

QString SeasonsFolder() {
  return QString::fromStdString((store::Folders().DataRoot / store::kSeasonsFolderName).string());
}

}  // namespace

// Creates and connects the widgets but puts no data in them; Activate must follow before the
// window is shown.
BBSETUPFORM::BBSETUPFORM(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSETUPFORM");
  setWindowTitle("Zephra Baseball Active Season Setup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption(" OQS-SPORTS data drive: ", this));
  drive_ = new QLineEdit(this);
  drive_->setObjectName("Drive1");
  connect(drive_, &QLineEdit::editingFinished, this, [this] { DriveChosen(); });
  layout->addWidget(drive_);
  layout->addWidget(Caption(" Change Current League Folder - Select folder and press save. ", this));
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  dir_ = new QTreeView(this);
  dir_->setObjectName("Dir1");
  dir_->setModel(folders_);
  // Column 0 holds the folder name; the model's size, type and date columns are hidden.
  for (int column = 1; column < folders_->columnCount(); ++column) dir_->hideColumn(column);
  // chosenFolder_ is created only further down, which works because the lambda reads the member
  // when a click arrives, not when it is connected.
  connect(dir_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    chosenFolder_->setText(folders_->filePath(index));
  });
  layout->addWidget(dir_);
  chosenFolder_ = new QLabel(this);
  chosenFolder_->setObjectName("PLAYERDIRLABEL");
  layout->addWidget(chosenFolder_);
  layout->addWidget(Caption(" Recent League Folders - Double-click to select. ", this));
  recentList_ = new QListWidget(this);
  recentList_->setObjectName("RecentList");
  connect(recentList_, &QListWidget::itemDoubleClicked, this, [this] { RecentListDoubleClick(); });
  layout->addWidget(recentList_);
  auto* current = new QHBoxLayout;
  current->addWidget(Caption(" Current Season Folder: ", this));
  currentFolder_ = new QLabel(this);
  currentFolder_->setObjectName("PlayerDirLabel2");
  current->addWidget(currentFolder_, 1);
  layout->addLayout(current);
  openingCheck_ = new QCheckBox("Opening Screen", this);
  openingCheck_->setObjectName("OpeningCheck");
  // Uses clicked, not toggled: setChecked in Activate emits no clicked, so filling the window does
  // not run the handler.
  connect(openingCheck_, &QCheckBox::clicked, this, [this] { OpeningCheckClick(); });
  layout->addWidget(openingCheck_);
  auto* buttons = new QHBoxLayout;
  auto* install = new QPushButton("Install New Season", this);
  install->setObjectName("InstallSeasonCommand");
  connect(install, &QPushButton::clicked, this, [this] {
    exchange::OpenBBINSTALLSEASON();
    hide();
  });
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVECOMMAND");
  connect(save, &QPushButton::clicked, this, [this] { SaveCommandClick(); });
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  // Leaves the league alone, but does not take back a drive or check box change, since those were
  // stored when made.
  connect(cancel, &QPushButton::clicked, this, [this] {
    store::Screen().RefreshBlocked = false;
    store::Screen().RefreshSkipOnce = false;
    reject();
  });
  buttons->addWidget(install);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(560, 520);
}

// Sets the widgets from the shared folder and setup records. The league goes into chosenFolder_
// too, so Save without a click in the tree chooses the current league again.
void BBSETUPFORM::Activate() {
  store::Screen().RefreshBlocked = false;
  openingCheck_->setChecked(store::Setup().StartupScreenChoice == kStartOnThisWindow);
  const QString league = QString::fromStdString(store::Folders().LeagueFolder.string());
  chosenFolder_->setText(league);
  // The padding blanks are for display only; Save reads the unpadded chosenFolder_.
  currentFolder_->setText(" " + league + " ");
  const QString seasons = SeasonsFolder();
  // setRootPath returns the index of that folder, which the tree needs as its root to show only
  // what lies below it.
  dir_->setRootIndex(folders_->setRootPath(seasons));
  recentList_->clear();
  for (const std::string& entry : ChooserEntries()) recentList_->addItem(platform::ToQString(entry));
  drive_->setText(QString::fromStdString(store::Folders().DataDrive.string()));
}

void BBSETUPFORM::DriveChosen() {
  store::Folders().DataDrive = platform::FromQString(drive_->text());
  try {
    store::SaveDataDriveMarker();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Data Drive");
  }
  // Runs after a failed save as well. The reload and the folder creation come before
  // SeasonsFolder() is read again, so the tree follows the data root they leave behind.
  store::LoadDataDriveMarker();
  store::CreateDataFolders();
  dir_->setRootIndex(folders_->setRootPath(SeasonsFolder()));
}

void BBSETUPFORM::OpeningCheckClick() {
  store::SetupRecord& setup = store::Setup();
  const bool checked = openingCheck_->isChecked();
  // Returns when box and record already agree, which spares a file write and keeps other choices:
  // unchecked with choice 3 leaves 3. Checking the box replaces 3 with 7, and clearing it turns 7
  // into 0.
  if (checked == (setup.StartupScreenChoice == kStartOnThisWindow)) return;
  setup.StartupScreenChoice = checked ? kStartOnThisWindow : 0;
  store::SaveSetupFile();
}

void BBSETUPFORM::SaveCommandClick() {
  const std::string chosen = platform::FromQString(chosenFolder_->text());
  // The folder that holds the seasons is not itself a season, so the window stays open for another
  // pick.
  if (IsSeasonsFolder(chosen)) {
    const char* text = "Please select a season or hit cancel.";
    platform::Tell(text, text, platform::DialogIcon::Critical);
    return;
  }
  // When ChooseLeague returns false, nothing is saved here and the window stays open.
  if (!ChooseLeague(store::WithTrailingSeparator(chosen).string())) return;
  store::SaveSetupFile();
  Finish();
}

void BBSETUPFORM::RecentListDoubleClick() {
  const QListWidgetItem* item = recentList_->currentItem();
  if (item == nullptr) return;
  if (ChooseLeague(platform::FromQString(item->text()))) Finish();
}

// Passes each team whose InLeague is 1 through the same side, 1. SaveTeam gets no team number, so
// it must directly follow its own LoadTeam, before the next team takes the side.
void BBSETUPFORM::Finish() {
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    loading::LoadTeam(team, 1);
    loading::SaveTeam(1);
  }
  accept();
}

void OpenBBSETUPFORM() {
  BBSETUPFORM window;
  window.Activate();
  platform::RunModal(&window);
  // Covers the ways out that do not clear the flag themselves, such as Install or the window's
  // close button.
  store::Screen().RefreshBlocked = false;
}

}  // namespace zephra::shell
