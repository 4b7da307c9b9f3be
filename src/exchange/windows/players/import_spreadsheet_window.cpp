/*
 * Offers two jobs in one window: writing a blank player spreadsheet with chosen columns, and
 * importing a filled one into the league. Grid rows, spreadsheet column numbers and the setup's
 * check entries share one numbering from 1, with row 0 for headings. Marks are saved to the setup
 * file as soon as they change, and the blank sheet's text is made afterwards without passing them
 * along. Import loads the league's teams and players first, then reads the sheet, and changes data
 * only if the sheet was not refused.
 */
#include "exchange/windows/players/import_spreadsheet_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/files/spreadsheet/spreadsheet_columns.h"
#include "exchange/files/spreadsheet/spreadsheet_import.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/text_items.h"

namespace zephra::exchange {

namespace {

// Row 0 holds the headings. Rows 1 and 2 show their marks, but neither a click nor the two mark
// buttons change them.
constexpr int kFirstMarkableRow = 3;
constexpr int kMarkColumn = 2;
// Shares of the grid's width of its three columns.
constexpr double kColumnShares[] = {0.24, 0.65, 0.06};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLabel* Note(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// Returns a reference, so writes land in the setup itself. Entry r belongs to grid row r, and 1
// means marked. A change lasts beyond this run only after SaveSetupFile.
auto& Checks() { return store::Setup().SpreadsheetColumnChecks; }

}  // namespace

// Builds both halves of the window, fills the grid and connects the controls. The folder of the
// file list is left to showEvent, as the league can differ between openings.
BbImportPlayerSpreadsheet::BbImportPlayerSpreadsheet(QWidget* parent) : QDialog(parent) {
  setObjectName("BbImportPlayerSpreadsheet");
  setWindowTitle("Import Player Spreadsheet");
  auto* layout = new QHBoxLayout(this);

  auto* blank = new QGroupBox("Create Blank Spreadsheet", this);
  auto* blankLayout = new QVBoxLayout(blank);
  blankLayout->addWidget(Note("Create your spreadsheet with column headers from the list below. Column headers are "
                              "not case sensitive.",
                              blank));
  // One row more than there are columns in the sheet, for the headings in row 0; this lets a row
  // number double as a column number.
  grid_ = new QTableWidget(files::kSpreadsheetColumns + 1, 3, blank);
  grid_->setObjectName("ImportInfoGrid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setWordWrap(false);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  blankLayout->addWidget(grid_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = Button("SelectAllCommand", "Select All", blank);
  auto* none = Button("DeselectAllCommand", "Deselect All", blank);
  marks->addWidget(all);
  marks->addWidget(none);
  blankLayout->addLayout(marks);
  blankLayout->addWidget(Note("Create a blank spreadsheet with columns checked above.", blank));
  auto* nameRow = new QHBoxLayout;
  name_ = new QLineEdit("ImportSpreadSheet", blank);
  name_->setObjectName("ImportSpreadSheetText");
  nameRow->addWidget(name_);
  nameRow->addWidget(new QLabel(".csv", blank));
  blankLayout->addLayout(nameRow);
  auto* create = Button("CreateSpreadSheetCommand", "Create Blank Spreadsheet", blank);
  blankLayout->addWidget(create);
  hiddenList_ = new QComboBox(blank);
  hiddenList_->setObjectName("HiddenList");
  hiddenList_->hide();
  layout->addWidget(blank, 3);

  auto* right = new QVBoxLayout;
  auto* import = new QGroupBox("Import Spreadsheet", this);
  auto* importLayout = new QVBoxLayout(import);
  auto* kind = new QGroupBox("Import Data Type", import);
  auto* kindLayout = new QHBoxLayout(kind);
  auto* real = new QRadioButton("Real Stats", kind);
  real->setObjectName("DataTypeOption(1)");
  real->setChecked(true);
  // Radio buttons with the same parent exclude each other, so keeping a pointer to this one is
  // enough: if it is not checked, the import is of real stats.
  replay_ = new QRadioButton("Replay Stats", kind);
  replay_->setObjectName("DataTypeOption(2)");
  kindLayout->addWidget(real);
  kindLayout->addWidget(replay_);
  importLayout->addWidget(kind);
  importLayout->addWidget(Note("Double-click file to import player data.", import));
  // The trailing star also lets in names that go on after ".csv", such as "players.csv.old".
  files_ = new platform::FolderFileList(import, "*.csv*");
  files_->setObjectName("File1");
  importLayout->addWidget(files_, 1);
  for (const char* text :
       {"Your file will be scanned for valid data before importing.", "Maximum of 5000 players\\import.",
        "Blank data cells will not delete stats(use zeros to delete). ", "New players will be added to their team. ",
        "Players not assigned to teams will be created as free agents. "}) {
    importLayout->addWidget(Note(text, import));
  }
  right->addWidget(import, 1);
  auto* exitButton = Button("ExitCommand", "Exit", this);
  right->addWidget(exitButton, 0, Qt::AlignRight);
  layout->addLayout(right, 2);
  resize(900, 640);

  // GridClick and MarkAll write through grid_->item(), which is null for a cell that was never
  // set, so the cells must exist before a click can arrive.
  FillGrid();
  connect(grid_, &QTableWidget::cellClicked, this, &BbImportPlayerSpreadsheet::GridClick);
  connect(all, &QPushButton::clicked, this, [this] { MarkAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { MarkAll(false); });
  connect(create, &QPushButton::clicked, this, [this] { CreateBlank(); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Import(item->text()); });
  connect(exitButton, &QPushButton::clicked, this, &QWidget::hide);
}

// Runs once, from the constructor. Later changes made in this window update the setup and the cell
// together, which keeps the two in agreement. The table takes ownership of the items.
void BbImportPlayerSpreadsheet::FillGrid() {
  grid_->setItem(0, 0, new QTableWidgetItem("Column Header"));
  grid_->setItem(0, 1, new QTableWidgetItem("Valid Data"));
  for (int r = 1; r <= files::kSpreadsheetColumns; ++r) {
    const files::SpreadsheetColumn& column = files::SpreadsheetColumnAt(r);
    hiddenList_->addItem(platform::ToQString(column.Header));
    grid_->setItem(r, 0, new QTableWidgetItem(platform::ToQString(column.Header)));
    grid_->setItem(r, 1, new QTableWidgetItem(platform::ToQString(column.ValidData)));
    grid_->setItem(r, kMarkColumn, new QTableWidgetItem(Checks()[r] == 1 ? "X" : ""));
    grid_->item(r, kMarkColumn)->setTextAlignment(Qt::AlignCenter);
  }
}

// Points the file list at the current league's folder, since the window outlives a change of
// league.
void BbImportPlayerSpreadsheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  files_->SetFolder(store::Folders().LeagueFolder);
  FitColumns();
}

void BbImportPlayerSpreadsheet::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

// Activating the layout first applies pending geometry, so the viewport width read next is the
// current one. A width of 500 gives columns of 120, 325 and 30 pixels and leaves 25 free.
void BbImportPlayerSpreadsheet::FitColumns() {
  layout()->activate();
  const int width = grid_->viewport()->width();
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, static_cast<int>(width * kColumnShares[c]));
}

// Flips the mark in the setup and in the cell, then saves. An entry with a value other than 1
// counts as unmarked and becomes 1.
void BbImportPlayerSpreadsheet::GridClick(int row, int column) {
  if (column != kMarkColumn || row < kFirstMarkableRow) return;
  const bool marked = Checks()[row] != 1;
  Checks()[row] = marked ? 1 : 0;
  grid_->item(row, kMarkColumn)->setText(marked ? "X" : "");
  store::SaveSetupFile();
}

// Starts at the first row open to change, so rows 1 and 2 keep their state. The setup file is
// written once after the loop, not per row.
void BbImportPlayerSpreadsheet::MarkAll(bool marked) {
  for (int r = kFirstMarkableRow; r <= files::kSpreadsheetColumns; ++r) {
    Checks()[r] = marked ? 1 : 0;
    grid_->item(r, kMarkColumn)->setText(marked ? "X" : "");
  }
  store::SaveSetupFile();
}

// Writes the sheet into the league folder after checking the name and asking. A refused name, a
// "no" or a failed write ends the method without the success message.
void BbImportPlayerSpreadsheet::CreateBlank() {
  const std::string name(platform::Trimmed(platform::FromQString(name_->text())));
  const std::string file = name + ".csv";
  // The empty name needs its own test: with the suffix added, `file` would be ".csv" and no longer
  // empty.
  if (name.empty() || !store::IsPlainFileName(file)) {
    platform::Tell("Enter a file name without folders!", "Create Blank Spreadsheet?");
    return;
  }
  int marked = 0;
  // Counts from row 1, so the two fixed rows are included if they are marked: both of them plus
  // five others makes 7 in the question.
  for (int r = 1; r <= files::kSpreadsheetColumns; ++r) marked += Checks()[r] == 1 ? 1 : 0;
  if (!platform::Ask("Create blank spreadsheet " + name + ".csv with the " + std::to_string(marked) +
                         " selected columns?",
                     "Create Blank Spreadsheet?")) {
    return;
  }
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  try {
    store::WriteFileAtomically(folder / file, files::BlankSpreadsheetText());
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Create Blank Spreadsheet?");
    return;
  }
  platform::Tell(file + " created in " + folder.string());
  // Makes the new file appear in the import list without reopening the window.
  files_->Refresh();
}

// Asks, loads the league, reads and checks the sheet, and then imports. The wait cursor is set
// once, and each way out of the try block, as well as the catch, restores it exactly once before a
// message appears; a new early return has to do the same.
void BbImportPlayerSpreadsheet::Import(const QString& item) {
  const std::string name = platform::FromQString(item);
  if (!platform::Ask("Import data from " + name + "?", "Import Spreadsheet?", platform::DialogIcon::Critical)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    store::LoadLeagueTeams();
    // The sheet's room check counts the league's players.
    store::ReadLeaguePlayers();
    // A missing value is reported here with its own message, while a FileError thrown by one of
    // these calls goes to the catch below.
    const std::optional<std::string> text = store::ReadTextFile(files_->Folder() / name);
    if (!text) {
      QApplication::restoreOverrideCursor();
      platform::Tell(name + " could not be read!", "Error Loading!");
      return;
    }
    const files::ReadSpreadsheet sheet = files::ReadPlayerSpreadsheet(*text);
    // A refusal ends the import before ImportPlayerSpreadsheet is called, so a refused sheet adds
    // or changes no player. The sheet supplies the title and icon of the message too.
    if (!sheet.Refusal.empty()) {
      QApplication::restoreOverrideCursor();
      platform::Tell(sheet.Refusal, sheet.RefusalTitle, sheet.RefusalIcon);
      return;
    }
    // The last argument is the data type: 2 for replay stats, 1 for real stats.
    const files::SpreadsheetImportCounts counts = files::ImportPlayerSpreadsheet(store::Folders().LeagueFolder, sheet, replay_->isChecked() ? 2 : 1);
    QApplication::restoreOverrideCursor();
    platform::Tell(files::SpreadsheetImportMessage(counts), "Import Complete!");
  } catch (const store::FileError& failure) {
    QApplication::restoreOverrideCursor();
    store::ShowFileError(failure, "Import Spreadsheet?");
  }
}

// The window is kept after the first call, so the file name typed for the blank sheet and the
// chosen data type are still there at the next opening.
void OpenBbImportPlayerSpreadsheet() {
  static BbImportPlayerSpreadsheet* window = nullptr;
  if (window == nullptr) window = new BbImportPlayerSpreadsheet();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
