/*
 * Shows the manager files of a chosen folder and imports the one that is double-clicked. The
 * folder list drives the rest: a change of folder updates both the label and the file list, and
 * the file's full path is put together from the folder list's path and the clicked name. A team
 * number set by the opener is passed along with each import, with 0 for no restriction. The window
 * is built once and shared by both openers, and each opening starts again in the league folder.
 */
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <span>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/upper_case.h"
#include "store/files/file_layer.h"
#include "store/setup/folders_state.h"
#include "teams/manager_files/manager_file.h"

namespace zephra::exchange {

namespace {

using files::ShortcutFolder;

// One shortcut button: its control name and caption, the folders it steps through, and the label
// text to show afterwards.
struct CoachShortcut {
  const char* Control;
  const char* Caption;
  std::array<ShortcutFolder, 3> Steps;
  int StepCount;
  const char* Label;  // nullptr: the label names the folder
  // Unused entries of Steps still hold a zero-initialized ShortcutFolder value, so the span is cut
  // to StepCount. The league folder button has StepCount 2 and yields the program folder and the
  // league folder, without the third slot.
  std::span<const ShortcutFolder> Folders() const { return std::span(Steps).first(StepCount); }
};

// Each sets the folder list to its folders in turn; a missing Downloads
// folder leaves the data root.
constexpr std::array<CoachShortcut, 4> kCoachShortcuts{{
    {"LookInOqsportsDataCommand", "Look In Oqsports-Data\\Baseball Folder", {ShortcutFolder::DataRoot}, 1, nullptr},
    {"LookInDownloadsFolderCommand", "Look In Downloads Folder",
     {ShortcutFolder::ProgramFolder, ShortcutFolder::DataRoot, ShortcutFolder::Downloads}, 3,
     "Manager files: Downloads"},
    {"LookInGameCommand", "Look In Game Folder", {ShortcutFolder::ProgramFolder}, 1, "Manager files: Game Folder"},
    {"LookInLeagueFolderFolderCommand", "Look In League Folder",
     {ShortcutFolder::ProgramFolder, ShortcutFolder::LeagueFolder}, 2, "Manager files: League Folder"},
}};

// Import Managers: a double-clicked manager file becomes the manager
// profile of its team (or of the team the opener restricts it to). The
// window stays open for further files until "&Ok".
class BBIMPORTCOACHES : public QDialog {
 public:
  // Builds the controls and connects them. The label and the file list stay empty until showEvent
  // fills them.
  BBIMPORTCOACHES() {
    setObjectName("BBIMPORTCOACHES");
    setWindowTitle("Import Managers");
    auto* layout = new QHBoxLayout(this);
    auto* available = new QGroupBox("Available Manager Files", this);
    auto* availableLayout = new QVBoxLayout(available);
    label_ = new QLabel(available);
    label_->setObjectName("Label1");
    // A long folder wraps in the list's width instead of widening the window.
    label_->setWordWrap(true);
    // With an ignored horizontal size hint, the label's text has no say in the width of the
    // layout.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
    // The order must match kCoachShortcuts, since OnShortcut finds its entry by the index of the
    // button.
    for (const CoachShortcut& s : kCoachShortcuts) shortcuts.push_back({s.Control, s.Caption});
    folders_ = new platform::DriveFolderList(shortcuts, from);
    fromLayout->addWidget(folders_);
    layout->addWidget(from, 1);

    // ShowFiles clears the list and thereby deletes the clicked item, so its text is read before
    // that and `item` must not be used afterwards.
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      teams::ImportManagerFile(folders_->Path() / platform::FromQString(item->text()), importTeam_);
      ShowFiles();
    });
    // Ends a restriction to one team. Closing the window by its frame skips this, but the openers
    // set the team again before each show.
    connect(ok, &QPushButton::clicked, this, [this] {
      importTeam_ = 0;
      hide();
    });
    // The fixed label is set last because ShowFolder has just written the full path into the same
    // label. The data root button has no label of its own and keeps the path.
    folders_->OnShortcut = [this](int index) {
      const CoachShortcut& shortcut = kCoachShortcuts[static_cast<std::size_t>(index)];
      folders_->SetPath(files::FollowShortcut(shortcut.Folders(), folders_->Path()));
      ShowFolder();
      if (shortcut.Label != nullptr) label_->setText(shortcut.Label);
    };
    folders_->OnDrive = [](bool moved) {
      if (!moved) platform::Tell("Device unavailable!");
    };
    folders_->OnFolderChange = [this] {
      ShowFolder();
      ShowFiles();
    };
    resize(760, 460);
  }

  void SetImportTeam(int team) { importTeam_ = team; }

 protected:
  // Returns to the league folder at each opening. A spontaneous show, such as restoring a
  // minimized window, leaves the folder the user has browsed to.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    folders_->SetPath(store::Folders().LeagueFolder);
    label_->setText("Manager files: League Folder");
    ShowFiles();
  }

 private:
  void ShowFolder() { label_->setText(platform::ToQString("Manager files: " + folders_->Path().string())); }

  // Rebuilds the list from the folder's current content, which is why it also runs after an
  // import. Sorting goes by character code, so names in capitals come before those in small
  // letters.
  void ShowFiles() {
    files_->clear();
    std::vector<std::string> names = store::Files().FileNames(folders_->Path());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      // The name is compared in upper case and ".MAN" may stand anywhere in it, so both "cubs.man"
      // and "cubs.man.bak" are listed.
      if (platform::UpperCase(name).find(".MAN") != std::string::npos) files_->addItem(platform::ToQString(name));
    }
  }

  QLabel* label_ = nullptr;
  QListWidget* files_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
  // Team passed to ImportManagerFile with each file; 0 leaves the choice to the file.
  int importTeam_ = 0;
};

}  // namespace

// Sets the team before the window is shown, so a number left over from an earlier opening cannot
// apply to this one.
void OpenBBIMPORTCOACHESForTeam(int team) {
  static BBIMPORTCOACHES* window = nullptr;
  if (window == nullptr) window = new BBIMPORTCOACHES();
  window->SetImportTeam(team);
  platform::RunModal(window);
}

void OpenBBIMPORTCOACHES() { OpenBBIMPORTCOACHESForTeam(0); }

}  // namespace zephra::exchange
