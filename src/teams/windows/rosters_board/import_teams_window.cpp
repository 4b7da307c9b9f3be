/*
 * Holds two windows that copy from another league folder picked in a folder tree: one imports
 * whole teams into open slots, the other only their names, colors, logos and stadiums. In the
 * first, moving to a folder refills the team list, and a successful import leads on to the Move
 * Teams window. SlotTools().TeamToolSlot, set before the window opens, tells whether the import is
 * meant for one particular slot (above 0) or not. Both windows are created once and refresh
 * themselves whenever they are shown.
 */
#include "teams/windows/rosters_board/import_teams_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/dialogs.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"
#include "teams/league_folders.h"
#include "teams/team_slots/presentation_import.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/team_slots/team_import.h"
#include "teams/windows/league_tools/season_folder_tree.h"
#include "teams/windows/openers.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::teams {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// Highlights the tree's line of `folder`, when it lists it.
void Highlight(QTreeWidget* tree, const std::filesystem::path& folder) {
  // Both sides are made canonical, so two spellings of one folder still match. The first match
  // wins; without one the current line stays as it is.
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    const std::filesystem::path listed(platform::FromQString((*it)->data(0, Qt::UserRole).toString()));
    if (CanonicalFolder(listed) == CanonicalFolder(folder)) {
      tree->setCurrentItem(*it);
      return;
    }
  }
}

}  // namespace

BbImportTeams2021::BbImportTeams2021() {
  setObjectName("BbImportTeams2021");
  setWindowTitle("Import Teams");
  auto* grid = new QGridLayout(this);
  auto* folderLabel = new QLabel("Import Folder", this);
  folderLabel->setObjectName("Label1");
  folders_ = NewSeasonFolderTree("Dir1", this);
  caption_ = new QLabel(this);
  caption_->setObjectName("SelectTeamsToImportLabel");
  list_ = new QListWidget(this);
  list_->setObjectName("ImportTeamList");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  QPushButton* all = Button(this, "SelectAllCommand", "Select All");
  QPushButton* clear = Button(this, "ClearCommand", "Clear");
  QPushButton* import = Button(this, "IMPORTCommand", "Import Teams");
  QPushButton* exit = Button(this, "CANCEL", "Exit");
  grid->addWidget(folderLabel, 0, 0);
  grid->addWidget(caption_, 0, 1);
  grid->addWidget(folders_, 1, 0, 4, 1);
  grid->addWidget(list_, 1, 1, 4, 1);
  grid->addWidget(all, 1, 2);
  grid->addWidget(clear, 2, 2);
  grid->addWidget(import, 3, 2);
  grid->addWidget(exit, 4, 2, Qt::AlignBottom);
  // Follows keyboard and mouse moves as well as changes made by code, so refilling the tree can
  // also run FillTeamList.
  connect(folders_, &QTreeWidget::currentItemChanged, this, [this] { FillTeamList(); });
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clearSelection);
  connect(import, &QPushButton::clicked, this, [this] { IMPORTCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  resize(640, 420);
}

void BbImportTeams2021::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BbImportTeams2021::Form_Activate() {
  // The tree is filled before the caption is set: a change of current folder during the fill runs
  // FillTeamList, which writes the caption for the no-slot case and would overwrite this one.
  FillSeasonFolders(folders_);
  caption_->setText(platform::ToQString(ImportLabelText(SlotTools().TeamToolSlot > 0)));
}

void BbImportTeams2021::FillTeamList() {
  list_->clear();
  listTeamNumber_.clear();
  for (const ImportLine& line : ImportListLines(HighlightedFolder(folders_))) {
    list_->addItem(platform::ToQString(line.Text));
    // Rows and numbers are added in pairs, so IMPORTCommand_Click can turn a selected row straight
    // into a team number.
    listTeamNumber_.push_back(line.Team);
  }
  caption_->setText(platform::ToQString(ImportLabelText(false)));
}

void BbImportTeams2021::IMPORTCommand_Click() {
  std::vector<int> chosen;
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->isSelected()) chosen.push_back(listTeamNumber_[static_cast<std::size_t>(row)]);
  }
  bool imported = false;
  {
    // The inner block ends the busy pointer's life before the Move Teams window opens, so it does
    // not last through that modal window.
    platform::ShownBusyPointer busy;
    try {
      imported = ImportTeams(HighlightedFolder(folders_), chosen, SlotTools().TeamToolSlot, busy.Switch());
    } catch (const store::FileError& error) {
      // The message box is shown with the ordinary pointer. After a throw imported is still false,
      // so the method then returns with the selection kept.
      busy.Set(false);
      platform::Tell(error.what(), "File error!");
    }
  }
  if (!imported) return;
  caption_->setText(platform::ToQString(ImportLabelText(false)));
  // With TeamToolSlot still above 0, the Move Teams window opens with that slot's team already
  // current, if its line is listed.
  OpenBbMoveTeams2021();
}

void OpenBbImportTeams2021() {
  static BbImportTeams2021* window = nullptr;
  if (window == nullptr) window = new BbImportTeams2021();
  platform::RunModal(window);
}

BBImportTeamColorsNicknamesLogos::BBImportTeamColorsNicknamesLogos() {
  setObjectName("BBImportTeamColorsNicknamesLogos");
  setWindowTitle("Import Team Logos, Nicknames, Colors");
  auto* grid = new QGridLayout(this);
  auto* label = new QLabel("Current League:", this);
  label->setObjectName("Label1");
  current_ = new QLabel(this);
  current_->setObjectName("CurrentLeagueLabel");
  folders_ = NewSeasonFolderTree("Dir1", this);
  auto* hint = new QLabel(
      "Double-click a folder to import team nicknames, abbreviations, colors, logos and stadiums.", this);
  hint->setObjectName("Label2");
  hint->setWordWrap(true);
  QPushButton* import = Button(this, "Command2", "Import");
  QPushButton* cancel = Button(this, "Command1", "Cancel");
  grid->addWidget(label, 0, 0);
  grid->addWidget(current_, 0, 1, 1, 2);
  grid->addWidget(folders_, 1, 0, 1, 3);
  grid->addWidget(hint, 2, 0, 1, 3);
  grid->addWidget(import, 3, 1);
  grid->addWidget(cancel, 3, 2);
  connect(folders_, &QTreeWidget::itemDoubleClicked, this, [this] { Command2_Click(); });
  connect(import, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(480, 400);
}

void BBImportTeamColorsNicknamesLogos::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBImportTeamColorsNicknamesLogos::Form_Activate() {
  const std::filesystem::path league = store::Folders().LeagueFolder;
  current_->setText(platform::ToQString(league.string()));
  FillSeasonFolders(folders_);
  // The current league's folder is only the starting point in the tree; Command2_Click imports
  // from whichever folder is highlighted when it runs.
  Highlight(folders_, league);
}

void BBImportTeamColorsNicknamesLogos::Command2_Click() {
  bool imported = false;
  {
    platform::ShownBusyPointer busy;
    try {
      imported = ImportPresentation(HighlightedFolder(folders_), busy.Switch());
    } catch (const store::FileError& error) {
      busy.Set(false);
      platform::Tell(error.what(), "File error!");
    }
  }
  // ImportPresentation returning false or throwing leaves the window open, so another folder can
  // be tried.
  if (imported) hide();
}

void OpenBBImportTeamColorsNicknamesLogos() {
  static BBImportTeamColorsNicknamesLogos* window = nullptr;
  if (window == nullptr) window = new BBImportTeamColorsNicknamesLogos();
  platform::RunModal(window);
}

}  // namespace zephra::teams
