/*
 * Lets the user pick season folders and data types and adds them to the current encyclopedia
 * through RunSeasonAdd. The drive box and Dir1 both lead to Dir1_Change, which sets folder_ and
 * fills the two folder lists; showEvent refreshes the captions and the years already present.
 * Command1_Click collects the choices, runs the addition with callbacks that update this window,
 * and hides it on success. FolderList and folderNames_ run in parallel, row for row, and have to
 * change together.
 */
#include "reports/windows/encyclopedia/encyclopedia_add_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/encyclopedia/tools/season_add.h"
#include "reports/encyclopedia/tools/seasons_list.h"
#include "store/files/file_names.h"
#include "store/setup/data_folders.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// The Dir1 entry that leads one folder up; the activation handler recognises it by this text.
constexpr char kParentFolder[] = "..";

QString Shown(const std::filesystem::path& path) { return QString::fromLocal8Bit(path.string()); }

std::string Name() { return store::EncyclopediaName(store::CurrentEncyclopediaNumber()); }

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QListWidget* List(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

}  // namespace

BBENCYCLOPEDIAADD::BBENCYCLOPEDIAADD(QWidget* parent) : QDialog(parent) {
  setObjectName("BBENCYCLOPEDIAADD");
  setWindowTitle("Add Data To Encyclopedia");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  CurrentEncyclopediaLabel = new QLabel(this);
  CurrentEncyclopediaLabel->setObjectName("CurrentEncyclopediaLabel");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label2 = new QLabel("Important Note: Select ONLY completed seasons.", this);
  Label2->setObjectName("Label2");
  Drive1 = new QLineEdit(this);
  Drive1->setObjectName("Drive1");
  FolderLabel = new QLabel(this);
  FolderLabel->setObjectName("FolderLabel");
  // A long path must not widen the folder column.
  FolderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Dir1 = List(this, "Dir1");
  FolderList = List(this, "FolderList");
  // Each click switches one folder on or off and leaves the others selected.
  FolderList->setSelectionMode(QAbstractItemView::MultiSelection);
  SeasonsIncludedList = List(this, "SeasonsIncludedList");
  SelectAllSeasonsCommand = Button(this, "SelectAllSeasonsCommand", "Select All Seasons");
  DeSelectCommand = Button(this, "DeSelectCommand", "Deselect All Seasons");
  PlayerDataCheck = Check(this, "PlayerDataCheck", "Add Player Data");
  TeamDataCheck = Check(this, "TeamDataCheck", "Add Team Data");
  DeleteCurrentEncyCheck =
      Check(this, "DeleteCurrentEncyCheck", "Delete Current Encyclopedia Before Adding Data (Recommended)");
  RebuildCareerEncCheck = Check(this, "RebuildCareerEncCheck", "Rebuild Career Encyclopedia");
  Command1 = Button(this, "Command1", "Add Data");
  Command2 = Button(this, "Command2", "Cancel");
  PleaseWaitLabel = new QLabel(this);
  PleaseWaitLabel->setObjectName("PleaseWaitLabel");
  PleaseWaitLabel->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CurrentEncyclopediaLabel);
  layout->addWidget(Label1);
  auto* lists = new QGridLayout();
  lists->addWidget(new QLabel("Drive:", this), 0, 0);
  lists->addWidget(Drive1, 0, 1);
  lists->addWidget(new QLabel("Season Folders", this), 0, 2);
  lists->addWidget(new QLabel("Years Present In Encyclopedia", this), 0, 3);
  lists->addWidget(FolderLabel, 1, 0, 1, 2);
  lists->addWidget(Dir1, 2, 0, 1, 2);
  lists->addWidget(FolderList, 1, 2, 2, 1);
  lists->addWidget(SeasonsIncludedList, 1, 3, 2, 1);
  lists->setColumnStretch(1, 3);
  lists->setColumnStretch(2, 3);
  lists->setColumnStretch(3, 2);
  layout->addLayout(lists, 1);
  auto* selection = new QHBoxLayout();
  selection->addWidget(SelectAllSeasonsCommand);
  selection->addWidget(DeSelectCommand);
  selection->addStretch(1);
  layout->addLayout(selection);
  for (QCheckBox* box : {PlayerDataCheck, TeamDataCheck, DeleteCurrentEncyCheck, RebuildCareerEncCheck}) {
    layout->addWidget(box);
  }
  layout->addWidget(Label2);
  layout->addWidget(PleaseWaitLabel);
  auto* commands = new QHBoxLayout();
  commands->addStretch(1);
  commands->addWidget(Command1);
  commands->addWidget(Command2);
  layout->addLayout(commands);

  connect(Drive1, &QLineEdit::editingFinished, this, [this] {
    // Leaving the box unchanged keeps the list and its selection.
    if (std::filesystem::path(platform::FromQString(Drive1->text())) == drive_) return;
    // Another drive starts from the program folder, then shows its seasons.
    Dir1_Change(platform::ProgramFolder());
    // Runs after Dir1_Change so that the seasons folder replaces the program folder if the drive
    // has one. If it has none, Dir1 stays on the program folder and can still be browsed, while
    // FolderList is left empty.
    SetFolderList();
  });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Copied out before the folder changes, because Dir1_Change clears the list and deletes `item`
    // with it.
    const std::string name = platform::FromQString(item->text());
    Dir1_Change(name == kParentFolder ? folder_.parent_path() : folder_ / name);
  });
  connect(SelectAllSeasonsCommand, &QPushButton::clicked, this, [this] { FolderList->selectAll(); });
  connect(DeSelectCommand, &QPushButton::clicked, this, [this] { FolderList->clearSelection(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { hide(); });

  // Setting the text in code does not emit editingFinished, so the folders are listed by a direct
  // call.
  Drive1->setText(Shown(platform::DefaultDrive()));
  SetFolderList();
  resize(760, 560);
}

// Empties the selectable folders before looking at the drive, so a drive without seasons leaves
// nothing from the previous one to add. drive_ is stored even then, and leaving the box again with
// the same text does not repeat the message.
void BBENCYCLOPEDIAADD::SetFolderList() {
  FolderList->clear();
  folderNames_.clear();
  drive_ = std::filesystem::path(platform::FromQString(Drive1->text()));
  const std::filesystem::path root = platform::DataRootOf(drive_);
  const std::filesystem::path seasons = store::ResolveFileName(root, store::kSeasonsFolderName);
  // With an error code, is_directory returns false for a drive that cannot be read instead of
  // throwing.
  std::error_code error;
  if (!std::filesystem::is_directory(seasons, error)) {
    platform::Tell("Season data not available on this drive!");
    return;
  }
  Dir1_Change(seasons);
}

void BBENCYCLOPEDIAADD::Dir1_Change(const std::filesystem::path& folder) {
  folder_ = folder;
  FolderLabel->setText(Shown(folder));
  Dir1->clear();
  FolderList->clear();
  if (folder.has_relative_path()) Dir1->addItem(kParentFolder);
  folderNames_ = SeasonSubfolders(folder);
  for (const std::string& name : folderNames_) {
    Dir1->addItem(QString::fromLocal8Bit(name));
    FolderList->addItem(QString::fromLocal8Bit(name));
  }
  FolderList->clearSelection();
}

void BBENCYCLOPEDIAADD::FillSeasonsIncludedList() {
  const SeasonsList list = SeasonsListFromCounts(store::EncSeasonCounts());
  SeasonsIncludedList->clear();
  for (const std::string& entry : list.Entries) SeasonsIncludedList->addItem(platform::ToQString(entry));
}

// The window is reused, so everything tied to the current encyclopedia is read again here, and
// emptied_ starts at false for each showing. The folder, the selection and the check boxes keep
// their state from the last time.
void BBENCYCLOPEDIAADD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  emptied_ = false;
  const std::string name = Name();
  setWindowTitle(platform::ToQString("Add Data To '" + name + "'"));
  CurrentEncyclopediaLabel->setText(platform::ToQString("Current Encyclopedia: " + name));
  Label1->setText(platform::ToQString("Select the seasons and data types you would like to add to '" + name +
                                      "' and press Add Data."));
  // The player card's name index is rebuilt after this window.
  store::ForgetEncyclopediaCaches();
  // Goes ahead of FillSeasonsIncludedList, which only reads the season counts and builds none
  // itself.
  BuildSeasonsIncludedList(false);
  FillSeasonsIncludedList();
  FolderList->setFocus();
}

// An empty text hides the label. The addition runs inside a click handler, so processEvents is
// needed for the new text to be painted before the run ends.
void BBENCYCLOPEDIAADD::ShowProgress(const std::string& text) {
  PleaseWaitLabel->setText(platform::ToQString(text));
  PleaseWaitLabel->setVisible(!text.empty());
  QApplication::processEvents();
}

void BBENCYCLOPEDIAADD::Command1_Click() {
  SeasonAddChoices choices;
  choices.SeasonsFolder = folder_;
  for (int i = 0; i < FolderList->count(); ++i) {
    // The row is also the index into folderNames_: with rows 0 and 2 of three selected, the first
    // and third names are taken, in list order.
    if (FolderList->item(i)->isSelected()) choices.Folders.push_back(folderNames_[static_cast<std::size_t>(i)]);
  }
  choices.PlayerData = PlayerDataCheck->isChecked();
  choices.TeamData = TeamDataCheck->isChecked();
  choices.DeleteCurrentFirst = DeleteCurrentEncyCheck->isChecked();
  choices.RebuildCareer = RebuildCareerEncCheck->isChecked();
  platform::ShownBusyPointer busy;
  SeasonAddViews views;
  views.Progress = [this](const std::string& text) { ShowProgress(text); };
  views.CareerProgress = careerProgress_;
  // Clearing the selection in mid-run does not affect what is added, since the chosen names were
  // already copied into `choices`.
  views.Recounted = [this] {
    FolderList->clearSelection();
    FillSeasonsIncludedList();
  };
  const bool done = RunSeasonAdd(choices, views, busy.Switch());
  // The pointer and the label are put back before the result is tested, so a run that did not go
  // through leaves the window open and ready for another try.
  busy.Set(false);
  PleaseWaitLabel->hide();
  if (!done) return;
  // A run that went through has answered Yes to the emptying.
  emptied_ = emptied_ || choices.DeleteCurrentFirst;
  hide();
}

// The progress callback is handed over before each showing, since the window is kept and
// Command1_Click passes the callback on. Hiding the window leaves emptied_ alone until the next
// showEvent, so it can be read after the modal run. The null test covers a window deleted during
// that run, for which the answer is false.
bool ShowBBENCYCLOPEDIAADD(const EncyclopediaProgress& careerProgress) {
  static QPointer<BBENCYCLOPEDIAADD> loaded;
  if (loaded == nullptr) loaded = new BBENCYCLOPEDIAADD(QApplication::activeWindow());
  loaded->SetCareerProgress(careerProgress);
  platform::RunModal(loaded);
  return loaded != nullptr && loaded->Emptied();
}

}  // namespace zephra::reports
