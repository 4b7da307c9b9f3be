/*
 * Collects three folder paths for modeling a league: the original league, the source of new data
 * and the new league. Each path has a folder tree and a text box, and highlighting a folder writes
 * its path into the box. Only the texts count when modeling starts: PrepareModelFolders turns them
 * into a ModelFolders or nothing, and BuildModelLeague works from that. The new league is then
 * opened and the setup and league rules are saved.
 */
#include "teams/windows/league_tools/model_league_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/season_switch.h"
#include "shell/repairs/repair_marks.h"
#include "store/files/file_error.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "teams/league_folders.h"
#include "teams/model_league.h"
#include "teams/windows/openers.h"
#include "teams/windows/league_tools/season_folder_tree.h"

namespace zephra::teams {

namespace {

// A frame of a folder list and the text of the folder chosen in it.
QGroupBox* FolderFrame(const char* caption, QTreeWidget* list, QLineEdit* text, QWidget* parent) {
  auto* frame = new QGroupBox(caption, parent);
  auto* column = new QVBoxLayout(frame);
  column->addWidget(list);
  column->addWidget(text);
  // The link runs one way: a highlighted folder replaces whatever was typed, while typing does not
  // move the tree. Passing text as the context object ends the connection when the text box is
  // destroyed.
  QObject::connect(list, &QTreeWidget::currentItemChanged, text,
                   [list, text] { text->setText(platform::ToQString(HighlightedFolder(list).string())); });
  return frame;
}

QLineEdit* FolderText(const char* name, QWidget* parent) {
  auto* text = new QLineEdit(parent);
  text->setObjectName(name);
  return text;
}

}  // namespace

BBMODEL::BBMODEL() {
  setObjectName("BBMODEL");
  setWindowTitle("Zephra Baseball Model League");
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  oldDir_ = NewSeasonFolderTree("OldDir", this);
  fromDir_ = NewSeasonFolderTree("FromDir", this);
  newDir_ = NewSeasonFolderTree("NewDir", this);
  oldText_ = FolderText("OldText", this);
  sourceText_ = FolderText("SourceText", this);
  newText_ = FolderText("NewText", this);
  frames->addWidget(FolderFrame("Original League Folder", oldDir_, oldText_, this));
  frames->addWidget(FolderFrame("Use New Data From", fromDir_, sourceText_, this));
  frames->addWidget(FolderFrame("New League Folder", newDir_, newText_, this));
  layout->addLayout(frames);
  auto* tip = new QLabel(
      "Tip: Before modeling open the New Data Folder, go to Draft\\Draft Players and select Tools\\Delete Partial "
      "Players.",
      this);
  tip->setObjectName("Label1");
  tip->setWordWrap(true);
  layout->addWidget(tip);
  auto* buttons = new QHBoxLayout;
  auto* model = new QPushButton("&Begin Model", this);
  model->setObjectName("ModelCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(model);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(model, &QPushButton::clicked, this, [this] { ModelLeague(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBMODEL::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBMODEL::Form_Activate() {
  // The trees are filled before the texts are set, because a change of current item during filling
  // writes into the text boxes and would overwrite the defaults.
  for (QTreeWidget* list : {oldDir_, fromDir_, newDir_}) FillSeasonFolders(list);
  oldText_->setText(platform::ToQString(store::Folders().LeagueFolder.string()));
  sourceText_->setText(platform::ToQString(SeasonsFolder().string()));
  // This default is only a suggested path; nothing creates the folder at this point.
  newText_->setText(platform::ToQString((SeasonsFolder() / "New Folder").string()));
}

void BBMODEL::ModelLeague() {
  const std::optional<ModelFolders> folders =
      PrepareModelFolders(platform::FromQString(oldText_->text()), platform::FromQString(sourceText_->text()),
                          platform::FromQString(newText_->text()));
  // Without a set of folders the method ends before the wait cursor is set, so there is nothing to
  // restore and the window stays open with its texts.
  if (!folders) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The order matters: the league must be built before it can be opened, and the mark must be
    // set before SaveLeagueRules to be part of that save. A FileError at any step skips those
    // after it.
    BuildModelLeague(*folders);
    shell::OpenNewLeague(folders->New.string());
    store::SaveSetupFile();
    // FreeAgentParksMark gives access to a value inside LeagueRules, so this assignment changes
    // the rules in memory; only the next call saves them.
    shell::FreeAgentParksMark(store::League().LeagueRules) = 99;
    store::SaveLeagueRules();
  } catch (const store::FileError& error) {
    QApplication::restoreOverrideCursor();
    platform::Tell(error.what(), "File error!");
    return;
  }
  QApplication::restoreOverrideCursor();
  hide();
}

void OpenBBMODEL() {
  static BBMODEL* window = nullptr;
  // The window is kept between openings, but Form_Activate sets all three paths again, so typed
  // paths do not carry over.
  if (window == nullptr) window = new BBMODEL();
  platform::RunModal(window);
}

}  // namespace zephra::teams
