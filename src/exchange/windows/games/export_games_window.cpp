/*
 * Builds the Export Games dialog and runs it from showing to export. Each showing passes through
 * Activate, which reloads setup and scores, proposes a name and folder, clears the marks and fills
 * the list. Clicks and the select buttons change the export marks first and the model's text after
 * them. BeginExport hands the folder and typed name to the exporter, then reads the rows again.
 * One window serves every opening, so the date range stays as the user last left it.
 */
#include "exchange/windows/games/export_games_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/windows/games/export_games_model.h"
#include "exchange/windows/internet/screen_name_reminder.h"
#include "exchange/windows/openers.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::exchange {

namespace {

// In calendar order, so an entry's index plus one is the month number SelectRange passes on.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Shares of the grid's width of columns 1..4 (column 0 is hidden).
constexpr std::array<double, 5> kColumnShares{0, 0.10, 0.51, 0.17, 0.17};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Keeps the order of files::kExportShortcuts, because Shortcut uses the position it is given to
// look up that same table.
std::vector<platform::FolderShortcut> ExportShortcuts() {
  std::vector<platform::FolderShortcut> shortcuts;
  for (const files::ExportShortcut& shortcut : files::kExportShortcuts) {
    shortcuts.push_back({shortcut.Control, shortcut.Caption});
  }
  return shortcuts;
}

}  // namespace

// Builds the controls once and wires them up. Whatever depends on the league or the day is left to
// Activate, since the window outlives a single showing.
BBEXPORTGAMES::BBEXPORTGAMES(QWidget* parent) : QDialog(parent) {
  setObjectName("BBEXPORTGAMES");
  setWindowTitle("Zephra Baseball Export Games");
  auto* layout = new QVBoxLayout(this);

  auto* games = new QGroupBox("Select Games For Export", this);
  auto* gamesLayout = new QVBoxLayout(games);
  auto* choices = new QHBoxLayout;
  auto* all = Button("Command1", "Select &All", games);
  auto* none = Button("Command2", "Select &None", games);
  choices->addWidget(all);
  choices->addWidget(none);
  auto* range = new QGroupBox("Date Range", games);
  auto* rangeLayout = new QHBoxLayout(range);
  startMonth_ = DateList("StartMonthList", range);
  startDay_ = DateList("StartDayList", range);
  endMonth_ = DateList("EndMonthList", range);
  endDay_ = DateList("EndDayList", range);
  for (const char* month : kMonths) {
    startMonth_->addItem(month);
    endMonth_->addItem(month);
  }
  for (int day = 1; day <= 31; ++day) {
    startDay_->addItem(QString::number(day));
    endDay_->addItem(QString::number(day));
  }
  // The range starts as the whole year: indexes 0 and 0 are January 1, 11 and 30 are December 31.
  startMonth_->setCurrentIndex(0);
  startDay_->setCurrentIndex(0);
  endMonth_->setCurrentIndex(11);
  endDay_->setCurrentIndex(30);
  auto* select = Button("SelectRangeCommand", "Select", range);
  auto* deselect = Button("DeselectRangeCommand", "Deselect", range);
  rangeLayout->addWidget(startMonth_);
  rangeLayout->addWidget(startDay_);
  rangeLayout->addWidget(new QLabel("to", range));
  rangeLayout->addWidget(endMonth_);
  rangeLayout->addWidget(endDay_);
  rangeLayout->addWidget(select);
  rangeLayout->addWidget(deselect);
  choices->addWidget(range, 1);
  gamesLayout->addLayout(choices);
  model_ = new ExportGamesModel(this);
  grid_ = new QTableView(games);
  grid_->setObjectName("GameGrid");
  grid_->setModel(model_);
  grid_->setColumnHidden(0, true);
  grid_->verticalHeader()->hide();
  // With selection and editing both off, a click on the grid acts only through GameGridClick.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: black; color: white; }");
  gamesLayout->addWidget(grid_, 1);
  layout->addWidget(games, 3);

  auto* file = new QGroupBox("Export File Name", this);
  auto* fileLayout = new QGridLayout(file);
  name_ = new QLineEdit(file);
  name_->setObjectName("ExportText");
  auto* extension = new QLabel(".BBX", file);
  extension->setObjectName("ZipExtensionLabel");
  fileLayout->addWidget(new QLabel("BB", file), 0, 0);
  fileLayout->addWidget(name_, 0, 1);
  fileLayout->addWidget(extension, 0, 2);
  fileLayout->addWidget(new QLabel("Export To:", file), 1, 0);
  folderLabel_ = new QLabel(file);
  folderLabel_->setObjectName("Label6");
  fileLayout->addWidget(folderLabel_, 1, 1, 1, 2);
  auto* saveFolder = new QGroupBox("Save Export Folder", file);
  auto* saveLayout = new QVBoxLayout(saveFolder);
  folders_ = new platform::DriveFolderList(ExportShortcuts(), saveFolder);
  saveLayout->addWidget(folders_);
  fileLayout->addWidget(saveFolder, 2, 0, 1, 3);
  layout->addWidget(file, 2);

  auto* buttons = new QHBoxLayout;
  auto* begin = Button("Command3", "Begin Export", this);
  auto* cancel = Button("Command4", "Cancel", this);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  auto* note = new QLabel(
      "Note: For each game selected for export a file with the BBX extension will be sent to the 'export folder'.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  pleaseWait_ = new QLabel("Exporting games, please wait...", this);
  pleaseWait_->setObjectName("PleaseWaitLabel");
  // Its line stays reserved, so the window does not move as it shows.
  QSizePolicy keep = pleaseWait_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  pleaseWait_->setSizePolicy(keep);
  pleaseWait_->hide();
  layout->addWidget(pleaseWait_);

  connect(all, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(none, &QPushButton::clicked, this, [this] { SelectNone(); });
  connect(select, &QPushButton::clicked, this, [this] { SelectRange(true); });
  connect(deselect, &QPushButton::clicked, this, [this] { SelectRange(false); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { GameGridClick(index); });
  connect(begin, &QPushButton::clicked, this, [this] { BeginExport(); });
  // Cancel only hides the window. Marks already set stay until the next Activate clears them.
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  folders_->OnShortcut = [this](int index) { Shortcut(index); };
  folders_->OnDrive = [this](bool) { ShowFolder(); };
  resize(760, 720);
}

QComboBox* BBEXPORTGAMES::DateList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

void BBEXPORTGAMES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Running Activate for those would clear the user's marks and typed name.
  if (!event->spontaneous()) Activate();
}

void BBEXPORTGAMES::Activate() {
  pleaseWait_->hide();
  // Takes off one override cursor, and does nothing when none is set, as on an ordinary opening.
  QApplication::restoreOverrideCursor();
  if (QWidget* opener = QApplication::activeWindow(); opener != nullptr && opener != this) {
    setWindowIcon(opener->windowIcon());
  }
  store::LoadSetupFile();
  store::LoadGameScores();
  if (store::League().GameScoreCount <= 0) {
    platform::Tell("No games are available for export!");
    // This runs inside the show event, so the hiding waits until control is back in the event
    // loop. The return leaves the name, folder, marks and rows as they were.
    QTimer::singleShot(0, this, &QWidget::hide);
    return;
  }
  const platform::CalendarDate today = platform::CurrentClock().Today();
  // Replaces whatever was typed during an earlier showing.
  name_->setText(platform::ToQString(files::DefaultExportName(store::League().LeagueFolderName,
                                                              store::Setup().ScreenName.Str(), today.Year,
                                                              today.Month, today.Day)));
  // A choice of no known folder keeps the folder shown, the data root the first time.
  const std::filesystem::path shown =
      folders_->Path().empty() ? files::FolderOf(files::ShortcutFolder::DataRoot) : folders_->Path();
  folders_->SetPath(files::ExportFolderForChoice(store::League().LeagueRules.ExportNameOption, shown));
  ShowFolder();
  // The marks go before the rows are read, so the new list does not start from the last showing's
  // choices.
  files::ClearExportMarks();
  DisplayGames();
  // Asked once the window is on screen and its first events have run, and
  // only by the activation that is showing.
  const int activation = ++activations_;
  QTimer::singleShot(0, this, [this, activation] {
    QTimer::singleShot(0, this, [this, activation] {
      if (activation == activations_ && isVisible()) RemindOfScreenName();
    });
  });
}

void BBEXPORTGAMES::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

void BBEXPORTGAMES::DisplayGames() {
  model_->SetRows(files::ExportRows());
  // The number of rows can bring or remove a vertical scroll bar, which changes the width there is
  // to share.
  FitColumns();
}

void BBEXPORTGAMES::FitColumns() {
  const int width = grid_->viewport()->width();
  for (int column = 1; column < 5; ++column) {
    // The cast drops fractions, and the shares add up to 0.95, so the columns never outgrow the
    // viewport. At 705 pixels they get 70, 359, 119 and 119, leaving 38 free.
    grid_->setColumnWidth(column, static_cast<int>(width * kColumnShares[static_cast<std::size_t>(column)]));
  }
}

void BBEXPORTGAMES::GameGridClick(const QModelIndex& index) {
  // Only the mark column reacts to clicks.
  if (!index.isValid() || index.column() != 1) return;
  const int row = index.row();
  platform::DialogTalk talk;
  // ClickMark decides and reports what became of the mark; the switch only brings the cell's text
  // into line. An already exported game keeps the text it has.
  switch (files::ClickMark(talk, model_->GameOfRow(row))) {
    case files::ClickResult::AlreadyExported:
      break;
    case files::ClickResult::Unchosen:
      model_->SetMarkText(row, "");
      break;
    case files::ClickResult::Chosen:
      model_->SetMarkText(row, "Yes");
      break;
  }
}

void BBEXPORTGAMES::SelectAll() {
  files::ChooseAllListed();
  // The marks must be set first, as ShowChosen reads them back to fill the cells.
  model_->ShowChosen();
}

void BBEXPORTGAMES::SelectNone() {
  files::ClearExportMarks();
  model_->ShowChosen();
}

void BBEXPORTGAMES::SelectRange(bool select) {
  // List indexes count from 0 and dates from 1, hence the added ones.
  const files::DateRange range{startMonth_->currentIndex() + 1, startDay_->currentIndex() + 1,
                               endMonth_->currentIndex() + 1, endDay_->currentIndex() + 1};
  if (select) {
    files::ChooseRange(range);
    model_->ShowChosen();
    return;
  }
  files::UnchooseRange(range);
  // ShowChosen would blank every row that is not chosen. Here only rows whose mark now reads as
  // not chosen are emptied, so a game with some other mark keeps its text.
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (files::ExportMark(model_->GameOfRow(row)) == files::kNotChosen) model_->SetMarkText(row, "");
  }
}

void BBEXPORTGAMES::BeginExport() {
  const std::string typed = platform::FromQString(name_->text());
  // An empty name is refused before the export begins to wait.
  const bool named = !files::ExportFileNameOf(typed).empty();
  if (named) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pleaseWait_->show();
    // Draws the line at once. The export runs in this same call, so an ordinary paint request
    // would wait until it is over.
    pleaseWait_->repaint();
  }
  platform::DialogTalk talk;
  // An empty name comes through here too, only without the wait cursor and line, and its result is
  // told below like any other.
  const files::ExportResult result = files::ExportGames(store::Folders().LeagueFolder, talk, folders_->Path(), typed);
  // Tests the value taken before the export, so each override cursor set above is restored exactly
  // once.
  if (named) {
    QApplication::restoreOverrideCursor();
    pleaseWait_->hide();
  }
  // The rows are read again before the outcome is told, so the list behind the message already
  // reflects the export.
  DisplayGames();
  // The window hides only when the outcome calls for it; otherwise it stays open with its name and
  // folder for another try.
  if (files::TellExportOutcome(talk, result)) hide();
}

void BBEXPORTGAMES::Shortcut(int index) {
  // The index is not checked: it must be a position in files::kExportShortcuts, which holds
  // because ExportShortcuts built the buttons from that table.
  const files::ExportShortcut& shortcut = files::kExportShortcuts[static_cast<std::size_t>(index)];
  folders_->SetPath(files::FollowShortcut(shortcut.Folders(), folders_->Path()));
  const bool downloads = shortcut.Choice == files::kDownloadsChoice;
  files::RememberExportChoice(store::Folders().LeagueFolder, shortcut.Choice, downloads);
  ShowFolder();
}

// Each SetPath in this window is followed by this call, and drive changes reach it through
// OnDrive; a new place that sets the path has to call it as well. The path's narrow string is in
// the system's local encoding, hence fromLocal8Bit.
void BBEXPORTGAMES::ShowFolder() { folderLabel_->setText(QString::fromLocal8Bit(folders_->Path().string())); }

// The namespace is needed: unqualified, the name would find this member, which takes no argument.
void BBEXPORTGAMES::RemindOfScreenName() { exchange::RemindOfScreenName("Export Games"); }

void OpenBBEXPORTGAMES() {
  static BBEXPORTGAMES* window = nullptr;
  // Created at the first opening and kept without a parent for the life of the program. Later
  // openings show the same object again, which is why Activate has to refresh it.
  if (window == nullptr) window = new BBEXPORTGAMES();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
