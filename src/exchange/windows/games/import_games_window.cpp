/*
 * Runs the import dialog: a folder chooser feeds the grid, clicks in the grid set marks in the
 * model, and Begin Import hands the marked paths to ImportGames. Each opening goes through
 * showEvent to Activate, which returns to the league folder and lists it afresh. The window is
 * built once and reused, so whatever a run changes has to be put back before the next one.
 */
#include "exchange/windows/games/import_games_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/import/export_file_list.h"
#include "exchange/files/import/game_import.h"
#include "exchange/windows/games/import_games_model.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/talk.h"
#include "store/league/record_book.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

// Fractions of the grid's width that sum to 1. Each product is cut to whole pixels: a width of 605
// gives 60, 484 and 60, leaving one pixel over.
constexpr std::array<double, 3> kColumnShares{0.10, 0.80, 0.10};
constexpr char kWaitColor[] = "#000080";

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Keeps the order of kImportShortcuts, because Shortcut uses the reported index to look up the
// same table.
std::vector<platform::FolderShortcut> ImportShortcuts() {
  std::vector<platform::FolderShortcut> shortcuts;
  for (const files::ShortcutButton& shortcut : files::kImportShortcuts) {
    shortcuts.push_back({shortcut.Control, shortcut.Caption});
  }
  return shortcuts;
}

}  // namespace

BBIMPORTGAMES::BBIMPORTGAMES(QWidget* parent) : QDialog(parent) {
  setObjectName("BBIMPORTGAMES");
  setWindowTitle("Zephra Baseball Import Games");
  auto* layout = new QVBoxLayout(this);

  auto* from = new QGroupBox("Import From:", this);
  auto* fromLayout = new QVBoxLayout(from);
  folders_ = new platform::DriveFolderList(ImportShortcuts(), from);
  fromLayout->addWidget(folders_);
  // Stretch 2 here and 3 for the grid share the spare height in that ratio.
  layout->addWidget(from, 2);

  model_ = new ImportGamesModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("ImportGrid");
  grid_->setModel(model_);
  grid_->verticalHeader()->hide();
  // Turning selection off does not stop the clicked signal, which is what sets the marks.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setStyleSheet(QString("QHeaderView::section { background-color: %1; color: white; }")
                                               .arg(kWaitColor));
  layout->addWidget(grid_, 3);

  pleaseWait_ = new QLabel(" Importing games, please wait.. ", this);
  pleaseWait_->setObjectName("PleaseWaitLabel");
  pleaseWait_->setStyleSheet(QString("QLabel { background-color: %1; color: white; }").arg(kWaitColor));
  pleaseWait_->setAlignment(Qt::AlignCenter);
  // Its line stays reserved, so the window does not move as it shows.
  QSizePolicy keep = pleaseWait_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  pleaseWait_->setSizePolicy(keep);
  pleaseWait_->hide();
  layout->addWidget(pleaseWait_);

  auto* buttons = new QHBoxLayout;
  auto* begin = Button("Command2", "Begin Import", this);
  auto* cancel = Button("Command1", "Cancel", this);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { ImportGridClick(index); });
  connect(begin, &QPushButton::clicked, this, [this] { BeginImport(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  folders_->OnShortcut = [this](int index) { Shortcut(index); };
  // A new folder means new rows, so marks made in the previous folder are dropped.
  folders_->OnFolderChange = [this] { DisplayImportGrid(); };
  resize(640, 600);
}

void BBIMPORTGAMES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Activating on those would reset the folder and lose the marks.
  if (!event->spontaneous()) Activate();
}

void BBIMPORTGAMES::Activate() {
  // Taken at each opening, as a newly opened window takes it; a missing or
  // unreadable picture leaves the plain window.
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  pleaseWait_->hide();
  // The icon is borrowed from the window active at this moment; this window itself is passed over,
  // as it may already be the active one.
  if (QWidget* opener = QApplication::activeWindow(); opener != nullptr && opener != this) {
    setWindowIcon(opener->windowIcon());
  }
  store::LoadRecordBook();
  folders_->SetPath(store::Folders().LeagueFolder);
  DisplayImportGrid();
}

void BBIMPORTGAMES::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

void BBIMPORTGAMES::DisplayImportGrid() {
  // SetRows clears the marks, so calling this again for the same folder also unmarks everything.
  model_->SetRows(files::ListExportFiles(folders_->Path()));
  FitColumns();
}

void BBIMPORTGAMES::FitColumns() {
  const int width = grid_->viewport()->width();
  for (int column = 0; column < 3; ++column) {
    grid_->setColumnWidth(column, static_cast<int>(width * kColumnShares[static_cast<std::size_t>(column)]));
  }
}

void BBIMPORTGAMES::ImportGridClick(const QModelIndex& index) {
  // Clicks on the file name or game count do nothing; the mark column alone toggles.
  if (index.isValid() && index.column() == 0) model_->ToggleMark(index.row());
}

void BBIMPORTGAMES::BeginImport() {
  // The paths are collected up front, so the import works from its own list and not from the grid.
  const std::vector<std::filesystem::path> marked = model_->MarkedFiles(folders_->Path());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // With nothing marked the wait line stays hidden behind the refusal.
  if (!marked.empty()) {
    pleaseWait_->show();
    // The import runs within this same handler, so the label is painted at once and not left to
    // the event loop.
    pleaseWait_->repaint();
  }
  files::ImportOptions options;
  options.Progress = [this](const std::string& text) {
    pleaseWait_->setText(platform::ToQString(text));
    pleaseWait_->repaint();
  };
  platform::DialogTalk talk;
  // Called even with an empty list. The progress callback captures this window and is used while
  // the window still exists, since the call is made from its own method.
  const files::ImportOutcome outcome = files::ImportGames(store::Folders().LeagueFolder, talk, marked, options);
  // Override cursors stack, so this undoes the one set above; it comes before the completion
  // message so that message has the normal pointer.
  QApplication::restoreOverrideCursor();
  pleaseWait_->hide();
  // Progress texts have replaced the caption, and the next run shows this same label again.
  pleaseWait_->setText(" Importing games, please wait.. ");
  // Processed decides just the message; the window hides in either case.
  if (outcome.Processed) platform::Tell(files::ImportCompleteText(outcome), "Import Complete!");
  hide();
}

void BBIMPORTGAMES::Shortcut(int index) {
  const files::ShortcutButton& shortcut = files::kImportShortcuts[static_cast<std::size_t>(index)];
  // The shortcut's folders and the current path together decide the new path, which is then
  // listed.
  folders_->SetPath(files::FollowShortcut(shortcut.Folders(), folders_->Path()));
  DisplayImportGrid();
}

void OpenBBIMPORTGAMES() {
  // Created on the first call and kept for later ones; Activate refreshes its content at each
  // opening.
  static BBIMPORTGAMES* window = nullptr;
  if (window == nullptr) window = new BBIMPORTGAMES();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
