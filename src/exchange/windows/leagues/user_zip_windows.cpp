/*
 * Builds two dialogs, one that packs files of the chosen teams into zips and one that installs
 * zips picked from a folder. Both get their folder control from one helper, which turns a
 * shortcut's index into a folder through the table it was given; each then sets its own handler
 * for a folder change. In the first, the description typed rewrites the check box captions, and
 * those captions are what is handed to the packing call. In the second, a folder change rebuilds
 * the list of zips. One template keeps a single instance of each dialog and runs it modally.
 */
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/packages/user_packages.h"
#include "exchange/windows/leagues/mod_team_list.h"
#include "exchange/windows/openers.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "store/files/file_layer.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

using files::ShortcutFolder;

// Both windows open at these shapes, fitted to the screen.
constexpr QSize kCreateDesignSize(820, 600);
constexpr QSize kInstallDesignSize(820, 480);

// One folder button of a package window. Control and Caption go to the folder control, while
// Folder is found again by index when the button is pressed.
struct PackageShortcut {
  const char* Control;
  const char* Caption;
  ShortcutFolder Folder;
};

// The same four folders in the same order as kLookInShortcuts, with other names and captions. Each
// window passes its own table, so the two may be ordered differently without harm.
constexpr std::array<PackageShortcut, 4> kSaveShortcuts{{
    {"SaveToGameFolderCommand", "Save To Game Folder", ShortcutFolder::ProgramFolder},
    {"SaveToLeagueFolderCommand", "Save To League Folder", ShortcutFolder::LeagueFolder},
    {"SaveToDownloadsFolderCommand", "Save To Downloads Folder", ShortcutFolder::Downloads},
    {"SaveToOqsportsDataCommand", "Save To Oqsports-Data\\Baseball Folder", ShortcutFolder::SeasonsFolder},
}};

constexpr std::array<PackageShortcut, 4> kLookInShortcuts{{
    {"LookInGameCommand", "Look In Game Folder", ShortcutFolder::ProgramFolder},
    {"LookInLeagueFolderFolderCommand", "Look In League Folder", ShortcutFolder::LeagueFolder},
    {"LookInDownloadsFolderCommand", "Look In Downloads Folder", ShortcutFolder::Downloads},
    {"LookInOqsportsDataCommand", "Look In Oqsports-Data\\Baseball Folder", ShortcutFolder::SeasonsFolder},
}};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The folder choice of both package windows, with its label.
platform::DriveFolderList* PackageFolders(const std::array<PackageShortcut, 4>& table, QLabel*& label,
                                          QWidget* parent) {
  // The control is given names and captions in table order, so the index it reports later fits the
  // same table.
  std::vector<platform::FolderShortcut> shortcuts;
  for (const PackageShortcut& s : table) shortcuts.push_back({s.Control, s.Caption});
  auto* folders = new platform::DriveFolderList(shortcuts, parent);
  // The label is handed back through the reference parameter and made before the function returns,
  // so the caller can lay it out and write the path into it. Its text is left to the caller's
  // folder handler.
  label = new QLabel(parent);
  label->setObjectName("ModFolderLabel");
  label->setWordWrap(true);
  // The table is captured by reference and used long after this function has returned. The two
  // tables passed in are constants of the namespace and live as long as the program; a local array
  // here would leave the handler with a dangling reference.
  folders->OnShortcut = [folders, &table](int index) {
    folders->SetPath(files::FollowPackageShortcut(table[static_cast<std::size_t>(index)].Folder, folders->Path()));
  };
  return folders;
}

// Create User Zip Files: packages of the pictures and sounds the chosen
// teams use.
class BBModToolCreateZips : public QDialog {
 public:
  // The check boxes, the team list and the folder control are all made before the handlers are
  // connected, because the handlers use them through the fields.
  BBModToolCreateZips() {
    setObjectName("BBModToolCreateZips");
    setWindowTitle("Create User Zip Files");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* create = Button("CreateZipsCommand", "Create Zips", this);
    left->addWidget(create);
    auto* kinds = new QGroupBox("Files To Create", this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    // Box i stands for entry i of kPackageKinds, and the same index goes to PackageCaption and
    // into the arrays Create fills. That table therefore needs at least as many entries as checks_
    // has.
    for (std::size_t i = 0; i < checks_.size(); ++i) {
      checks_[i] = new QCheckBox(platform::ToQString(files::PackageFileName(std::string("Baseball-") +
                                                                            files::kPackageKinds[i].Word)),
                                 kinds);
      checks_[i]->setObjectName(QString("IncludeCheck(%1)").arg(i));
      // A long description lengthens every caption: the window keeps its
      // width and the box its first one, and the whole name stays in the tip.
      checks_[i]->setMinimumWidth(checks_[i]->sizeHint().width());
      // Ignored makes the layout disregard the caption's own width. The minimum set just before
      // has to be measured here, while the box still has its first caption, since later captions
      // may be longer.
      checks_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      checks_[i]->setToolTip(checks_[i]->text());
      kindsLayout->addWidget(checks_[i]);
    }
    kindsLayout->addWidget(new QLabel("Description(Recommended)", kinds));
    description_ = new QLineEdit(kinds);
    description_->setObjectName("DescriptionText");
    kindsLayout->addWidget(description_);
    left->addWidget(kinds);
    auto* teams = new QGroupBox("Teams To Include", this);
    auto* teamsLayout = new QVBoxLayout(teams);
    teams_ = NewModTeamList(teams);
    teamsLayout->addWidget(teams_, 1);
    auto* selection = new QHBoxLayout;
    auto* all = Button("SelectAllCommand", "Select All", teams);
    auto* none = Button("DeSelectAllTeamsCommand", "Deselect All", teams);
    selection->addWidget(all);
    selection->addWidget(none);
    teamsLayout->addLayout(selection);
    left->addWidget(teams, 1);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    auto* saveTo = new QGroupBox("Save Zips To:", this);
    auto* saveLayout = new QVBoxLayout(saveTo);
    // Also fills folderLabel_, so this line must come before the label is added to the layout.
    folders_ = PackageFolders(kSaveShortcuts, folderLabel_, saveTo);
    saveLayout->addWidget(folderLabel_);
    saveLayout->addWidget(folders_, 1);
    right->addWidget(saveTo, 1);
    auto* exit = Button("ExitCommand", "Cancel", this);
    right->addWidget(exit, 0, Qt::AlignRight);
    layout->addLayout(right, 1);

    // Each edit rewrites all the captions and tips, ticked or not. This is more than display:
    // Create reads the captions back from the boxes, so they must follow the description at once.
    connect(description_, &QLineEdit::textChanged, this, [this](const QString& text) {
      for (std::size_t i = 0; i < checks_.size(); ++i) {
        checks_[i]->setText(platform::ToQString(files::PackageCaption(i, platform::FromQString(text))));
        checks_[i]->setToolTip(checks_[i]->text());
      }
    });
    // Connected straight to the list's own slots, since no other control in this window depends on
    // the team selection.
    connect(all, &QPushButton::clicked, teams_, &QListWidget::selectAll);
    connect(none, &QPushButton::clicked, teams_, &QListWidget::clearSelection);
    connect(create, &QPushButton::clicked, this, [this] { Create(); });
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    // The handler has to be in place before SetPath on the next line, so that the label can
    // receive the first path as well.
    folders_->OnFolderChange = [this] { folderLabel_->setText(platform::ToQString(folders_->Path().string())); };
    folders_->SetPath(store::Folders().LeagueFolder);
    resize(platform::FittedToScreen(kCreateDesignSize));
  }

 protected:
  // Clears the description and reloads the teams at each opening, because the dialog is reused.
  // The ticks and the chosen folder are not reset and carry over from the last time.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // Restoring a minimised window also sends a show event, marked as spontaneous; the typed
    // description and the team selection must survive that.
    if (event->spontaneous()) return;
    // When this changes the text, textChanged runs and the captions are rebuilt with it, so they
    // do not keep the last description.
    description_->setText("");
    FillModTeamList(teams_);
  }

 private:
  // Collects the ticks and captions by box index and passes them on with the selected teams.
  // Nothing is checked here, so having no box ticked or no team selected is left to
  // CreatePackages.
  void Create() {
    // Both arrays have the length of checks_, which the loop runs over; a seventh box would need
    // all three enlarged.
    std::array<bool, 6> ticked{};
    std::array<std::string, 6> captions;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
      ticked[i] = checks_[i]->isChecked();
      captions[i] = platform::FromQString(checks_[i]->text());
    }
    // Declared before the call and alive to the end of the method, so the busy pointer covers the
    // whole packing. Its switch is handed to CreatePackages below.
    platform::ShownBusyPointer busy;
    platform::DialogTalk talk;
    files::CreatePackages(talk, store::Folders().LeagueFolder, folders_->Path(), ticked, captions, SelectedModTeams(teams_),
                          busy.Switch());
  }

  // The boxes in the order of kPackageKinds; the position is what tells one kind from another.
  std::array<QCheckBox*, 6> checks_{};
  QLineEdit* description_ = nullptr;
  QListWidget* teams_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
};

// Install User Zip Files: the recognised packages of a folder unpacked into
// the data tree's folders.
class BBModToolInstallZips : public QDialog {
 public:
  // Sets up the list of zips and the folder control, then gives the first path, whose handler
  // fills the list. The list must therefore exist before SetPath is called.
  BBModToolInstallZips() {
    setObjectName("BBModToolInstallZips");
    setWindowTitle("Install User Zip Files");
    auto* layout = new QVBoxLayout(this);
    auto* select = new QGroupBox("Select Files To Install", this);
    auto* selectLayout = new QHBoxLayout(select);
    auto* left = new QVBoxLayout;
    packages_ = new QListWidget(select);
    packages_->setObjectName("ZipFileList");
    // Several zips can be picked, and a click on one row does not drop the others.
    packages_->setSelectionMode(QAbstractItemView::MultiSelection);
    left->addWidget(packages_, 1);
    auto* install = Button("InstallZipsCommand", "Install Zips", select);
    auto* exit = Button("ExitCommand", "Cancel", select);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(install);
    buttons->addWidget(exit);
    left->addLayout(buttons);
    selectLayout->addLayout(left, 1);
    auto* lookIn = new QGroupBox("Look In Folder", select);
    auto* lookInLayout = new QVBoxLayout(lookIn);
    folders_ = PackageFolders(kLookInShortcuts, folderLabel_, lookIn);
    lookInLayout->addWidget(folderLabel_);
    lookInLayout->addWidget(folders_, 1);
    selectLayout->addWidget(lookIn, 1);
    layout->addWidget(select);

    connect(install, &QPushButton::clicked, this, [this] {
      // The rows hold bare file names, and the folder is passed separately, so the names are valid
      // together with folders_->Path(). They are gathered from top to bottom, which gives the
      // sorted order of the list and not the order of the clicks.
      std::vector<std::string> chosen;
      for (int row = 0; row < packages_->count(); ++row) {
        if (packages_->item(row)->isSelected()) chosen.push_back(platform::FromQString(packages_->item(row)->text()));
      }
      platform::ShownBusyPointer busy;
      platform::DialogTalk talk;
      files::InstallPackages(talk, folders_->Path(), chosen, {}, busy.Switch());
    });
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    // Label and list change together, so the names on show belong to the folder named above them,
    // which is also the one the install button reads from.
    folders_->OnFolderChange = [this] {
      folderLabel_->setText(platform::ToQString(folders_->Path().string()));
      BuildZipFileList();
    };
    folders_->SetPath(store::Folders().LeagueFolder);
    resize(platform::FittedToScreen(kInstallDesignSize));
  }

 private:
  // Lists the files of the folder that ListsAsPackage accepts. The clear comes first and drops the
  // selection too, so no name from the former folder can be installed from the new one.
  void BuildZipFileList() {
    packages_->clear();
    std::vector<std::string> names = store::Files().FileNames(folders_->Path());
    // Sorted here so that the order does not depend on how the folder is listed. The comparison is
    // by character code, so capitals come before small letters: "Zeta.zip" stands above
    // "alpha.zip".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (files::ListsAsPackage(name)) packages_->addItem(platform::ToQString(name));
    }
  }

  QListWidget* packages_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
};

// Each window is made on first use and kept, hidden, for the session; one
// that is destroyed is made afresh at its next opening.
template <class Window>
void Open() {
  // A static in a function template exists once for each type it is used with, so the two windows
  // have separate pointers. The QPointer becomes null when its window is destroyed, which is what
  // the next line tests.
  static QPointer<Window> window;
  if (window == nullptr) window = new Window();
  platform::RunModal(window);
}

}  // namespace

void OpenBBModToolCreateZips() { Open<BBModToolCreateZips>(); }
void OpenBBModToolInstallZips() { Open<BBModToolInstallZips>(); }

}  // namespace zephra::exchange
