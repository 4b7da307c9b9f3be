/*
 * Shows the season folders as a tree and deletes the highlighted one on request. The tree is
 * filled on every show and again after a deletion, so it follows the folders on disk. The window
 * stays open afterwards, which lets the user delete several folders in turn.
 */
#include "teams/windows/league_tools/delete_folders_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "store/files/file_error.h"
#include "teams/league_folders.h"
#include "teams/windows/openers.h"
#include "teams/windows/league_tools/season_folder_tree.h"

namespace zephra::teams {

BBDeleteLeagueFolders::BBDeleteLeagueFolders() {
  setObjectName("BBDeleteLeagueFolders");
  setWindowTitle("Delete League Folders");
  auto* layout = new QVBoxLayout(this);
  folders_ = NewSeasonFolderTree("Dir1", this);
  folders_->setMinimumWidth(420);
  layout->addWidget(folders_);
  auto* buttons = new QHBoxLayout;
  auto* remove = new QPushButton("Delete Highlighted Folder", this);
  remove->setObjectName("DeleteCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  buttons->addWidget(remove);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBDeleteLeagueFolders::showEvent(QShowEvent* event) {
  // Refilling at each show matters because the window object is kept between uses, and folders may
  // have come or gone since.
  QWidget::showEvent(event);
  Form_Activate();
}

void BBDeleteLeagueFolders::Form_Activate() { FillSeasonFolders(folders_); }

void BBDeleteLeagueFolders::DeleteCommand_Click() {
  try {
    // The tree is rebuilt only when DeleteLeagueFolder returns true. After a false result or a
    // file error it is left alone, and so is its highlight.
    if (DeleteLeagueFolder(HighlightedFolder(folders_))) FillSeasonFolders(folders_);
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
  }
}

void OpenBBDeleteLeagueFolders() {
  static BBDeleteLeagueFolders* window = nullptr;
  if (window == nullptr) window = new BBDeleteLeagueFolders();
  platform::RunModal(window);
}

}  // namespace zephra::teams
