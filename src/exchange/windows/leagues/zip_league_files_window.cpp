/*
 * Builds the modal dialog in which a user marks box scores, ticks groups of league files and picks
 * a name and folder for one zip archive. The window is made once and reused, so showEvent reloads
 * what depends on the current league, while the date range and group ticks stay as they were left.
 * Game marks live in list_; the grid shows a copy that ShowMarks pushes into the model after a
 * change. BeginZip collects the state of the controls into one LeagueZipChoice and hands it to
 * files::BeginLeagueZip. The name, date option and shortcut choice are stored as soon as they
 * change, not when the zip starts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/league_zip/league_zip.h"
#include "exchange/windows/games/export_games_model.h"
#include "exchange/windows/openers.h"
#include "platform/clock.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"

namespace zephra::exchange {

namespace {

// The order matters: Range() takes the list index plus 1 as the month number, so "Mar" at index 2
// becomes month 3.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Shares of the grid's viewport width by column number. Column 0 is hidden and takes none. A
// viewport 600 pixels wide gives 42, 270, 120 and 120, which leaves 48 pixels free.
constexpr std::array<double, 5> kColumnShares{0, 0.07, 0.45, 0.20, 0.20};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Here `selected` is a zero-based index, not a date: 11 picks "Dec" and 30 picks day 31. The day
// list runs to 31 whatever month is chosen beside it.
QComboBox* DateList(const char* name, bool months, int selected, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  if (months) {
    for (const char* month : kMonths) list->addItem(month);
  } else {
    for (int day = 1; day <= 31; ++day) list->addItem(QString::number(day));
  }
  list->setCurrentIndex(selected);
  return list;
}

// Zip League Files: chosen groups of league files and chosen box scores
// packed into one archive for the league's members.
class BBZIPLEAGUEFILES : public QDialog {
 public:
  // Lays out the controls and connects them but reads no league data; that waits for showEvent.
  // The date range starts as January 1 to December 31, and as nothing resets it later, a changed
  // range lasts as long as the window.
  BBZIPLEAGUEFILES() {
    setObjectName("BBZIPLEAGUEFILES");
    setWindowTitle("Zip League Files");
    auto* layout = new QHBoxLayout(this);

    auto* boxes = new QGroupBox("Boxscore Files", this);
    auto* boxesLayout = new QVBoxLayout(boxes);
    auto* range = new QGroupBox("Date Range", boxes);
    auto* rangeLayout = new QGridLayout(range);
    startMonth_ = DateList("StartMonthList", true, 0, range);
    startDay_ = DateList("StartDayList", false, 0, range);
    endMonth_ = DateList("EndMonthList", true, 11, range);
    endDay_ = DateList("EndDayList", false, 30, range);
    rangeLayout->addWidget(startMonth_, 0, 0);
    rangeLayout->addWidget(startDay_, 0, 1);
    rangeLayout->addWidget(new QLabel("to", range), 0, 2);
    rangeLayout->addWidget(endMonth_, 0, 3);
    rangeLayout->addWidget(endDay_, 0, 4);
    auto* select = Button("SelectRangeCommand", "Select", range);
    auto* deselect = Button("DeselectRangeCommand", "Deselect", range);
    rangeLayout->addWidget(select, 1, 0, 1, 2);
    rangeLayout->addWidget(deselect, 1, 3, 1, 2);
    boxesLayout->addWidget(range);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Most Recent:", boxes));
    // Its first entry is a line of dashes: the list keeps a narrow width.
    mostRecent_ = new QComboBox(boxes);
    mostRecent_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mostRecent_->setMinimumContentsLength(6);
    mostRecent_->setObjectName("SelectMostRecentGames");
    mostRecent_->setMaximumWidth(120);
    choices->addWidget(mostRecent_);
    auto* all = Button("Command1", "Select All", boxes);
    auto* none = Button("Command2", "Select None", boxes);
    choices->addWidget(all);
    choices->addWidget(none);
    choices->addStretch();
    boxesLayout->addLayout(choices);
    model_ = new ExportGamesModel(this, kZipGamesLook);
    grid_ = new QTableView(boxes);
    grid_->setObjectName("GameGrid");
    grid_->setModel(model_);
    // Hiding a column does not renumber the others, so the click handler and FitColumns still
    // count the first visible column as 1.
    grid_->setColumnHidden(0, true);
    grid_->verticalHeader()->hide();
    // Qt's own selection is off because a game's mark is kept in list_, and a click changes it
    // through the clicked signal below.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    boxesLayout->addWidget(grid_, 1);
    layout->addWidget(boxes, 3);

    auto* right = new QVBoxLayout;
    auto* include = new QGroupBox("Files To Include", this);
    auto* includeLayout = new QVBoxLayout(include);
    // Box i belongs to entry i of kZipGroupBoxes. BeginZip passes the ticks on by the same index,
    // so the two must stay in step.
    for (std::size_t i = 0; i < files::kZipGroupBoxes.size(); ++i) {
      groups_[i] = new QCheckBox(files::kZipGroupBoxes[i].Caption, include);
      groups_[i]->setObjectName(files::kZipGroupBoxes[i].Control);
      includeLayout->addWidget(groups_[i]);
    }
    right->addWidget(include);
    auto* nameBox = new QGroupBox("Zip File Name", this);
    auto* nameLayout = new QGridLayout(nameBox);
    withDate_ = new QCheckBox("Include Date", nameBox);
    withDate_->setObjectName("IncludeDateInName");
    nameLayout->addWidget(withDate_, 0, 0, 1, 3);
    nameLayout->addWidget(new QLabel("BB", nameBox), 1, 0);
    name_ = new QLineEdit(nameBox);
    name_->setObjectName("Text1");
    nameLayout->addWidget(name_, 1, 1);
    auto* extension = new QLabel(" .zip ", nameBox);
    extension->setObjectName("ZipExtensionLabel");
    nameLayout->addWidget(extension, 1, 2);
    auto* saveTo = new QLabel("Save To:", nameBox);
    saveTo->setObjectName("Label2");
    nameLayout->addWidget(saveTo, 2, 0);
    folderLabel_ = new QLabel(nameBox);
    folderLabel_->setObjectName("Label1");
    folderLabel_->setWordWrap(true);
    nameLayout->addWidget(folderLabel_, 2, 1, 1, 2);
    auto* location = new QGroupBox("Save Zip Folder Location", nameBox);
    auto* locationLayout = new QVBoxLayout(location);
    std::vector<platform::FolderShortcut> shortcuts;
    // Pushed in table order, because OnShortcut below uses the index it receives to look up the
    // same table.
    for (const files::ExportShortcut& s : files::kExportShortcuts) shortcuts.push_back({s.Control, s.Caption});
    folders_ = new platform::DriveFolderList(shortcuts, location);
    locationLayout->addWidget(folders_);
    nameLayout->addWidget(location, 3, 0, 1, 3);
    right->addWidget(nameBox, 1);
    auto* buttons = new QHBoxLayout;
    auto* begin = Button("Command4", "Begin Zip", this);
    auto* cancel = Button("Command3", "Cancel", this);
    buttons->addStretch();
    buttons->addWidget(begin);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    layout->addLayout(right, 2);

    // The grid row serves directly as the index into list_, which holds because ShowMarks gives
    // the model the rows in list_'s order. Clicks outside column 1 change nothing.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
      if (!index.isValid() || index.column() != 1) return;
      list_.Toggle(index.row());
      ShowMarks();
    });
    connect(all, &QPushButton::clicked, this, [this] { Mark([this] { list_.MarkAll(1); }); });
    connect(none, &QPushButton::clicked, this, [this] { Mark([this] { list_.MarkAll(0); }); });
    connect(select, &QPushButton::clicked, this, [this] { Mark([this] { list_.MarkRange(Range(), true); }); });
    connect(deselect, &QPushButton::clicked, this, [this] { Mark([this] { list_.MarkRange(Range(), false); }); });
    // Qt emits activated for a user's choice and not for changes made in code, so refilling the
    // list in showEvent marks no games. Index 0 is the line of dashes and is skipped; an entry
    // reading "10" calls MarkMostRecent(10).
    connect(mostRecent_, &QComboBox::activated, this, [this](int index) {
      if (index > 0) Mark([this] { list_.MarkMostRecent(mostRecent_->currentText().toInt()); });
    });
    // Unlike toggled, clicked is not emitted by setChecked, so restoring the stored option in
    // showEvent does not write it back. ShowName proposes a fresh name, which replaces one the
    // user has typed.
    connect(withDate_, &QCheckBox::clicked, this, [this](bool ticked) {
      ShowName();
      files::RememberZipDateInName(store::Folders().LeagueFolder, ticked);
    });
    // Every change is remembered, the name the window proposes too.
    connect(name_, &QLineEdit::textChanged, this,
            [](const QString& text) { files::RememberLeagueZipName(store::Folders().LeagueFolder, platform::FromQString(text)); });
    connect(begin, &QPushButton::clicked, this, [this] { BeginZip(); });
    // Hiding undoes nothing: a name, date option or shortcut choice changed before Cancel has
    // already been remembered.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // The list's current path goes into FollowShortcut together with the shortcut's folders, and
    // the result becomes the new path. The shortcut's Choice is stored for the league; showEvent
    // reads the league's stored option to pick the starting folder.
    folders_->OnShortcut = [this](int index) {
      const files::ExportShortcut& shortcut = files::kExportShortcuts[static_cast<std::size_t>(index)];
      folders_->SetPath(files::FollowShortcut(shortcut.Folders(), folders_->Path()));
      files::RememberZipFolderChoice(store::Folders().LeagueFolder, shortcut.Choice);
    };
    folders_->OnFolderChange = [this] { folderLabel_->setText(platform::ToQString(folders_->Path().string() + " ")); };
    resize(940, 620);
  }

 protected:
  // Brings the reused window up to date with the current league. The date box is set before
  // ShowName, which reads it, and the setup file and game scores are loaded before the game list
  // and its count are used.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Leaving here keeps the marks and the name the user was working on.
    if (event->spontaneous()) return;
    const store::LeagueRulesRecord& rules = store::League().LeagueRules;
    withDate_->setChecked(rules.ZipDateInName == 1);
    // The folder list may have no path yet at the first opening; the league folder then stands in
    // as the current folder for ZipFolderForChoice.
    const std::filesystem::path shown =
        folders_->Path().empty() ? files::FolderOf(files::ShortcutFolder::LeagueFolder) : folders_->Path();
    folders_->SetPath(files::ZipFolderForChoice(rules.ZipNameOption, shown));
    folderLabel_->setText(platform::ToQString(folders_->Path().string() + " "));
    store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
    ShowName();
    store::LoadSetupFile();
    store::LoadGameScores();
    // This replaces the rows and marks of the previous opening, so ShowMarks has to follow before
    // the grid agrees with list_ again.
    list_ = files::BuildZipGameList();
    mostRecent_->clear();
    for (const std::string& choice : files::MostRecentChoices(store::League().GameScoreCount)) {
      mostRecent_->addItem(platform::ToQString(choice));
    }
    ShowMarks();
  }

  // Column widths are set in pixels and do not follow the window by themselves, so they are worked
  // out again after a resize.
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    FitColumns();
  }

 private:
  // List indexes count from 0 and dates from 1. The starting selection, indexes 0, 0, 11 and 30,
  // gives month 1 day 1 to month 12 day 31. A start later than the end is passed on as it is.
  files::DateRange Range() const {
    return {startMonth_->currentIndex() + 1, startDay_->currentIndex() + 1, endMonth_->currentIndex() + 1,
            endDay_->currentIndex() + 1};
  }

  // Runs a change on list_ and then redraws the grid. Changes to marks that skip this or ShowMarks
  // would stay invisible, since the model holds its own rows.
  template <class Change>
  void Mark(Change change) {
    change();
    ShowMarks();
  }

  // Works on a copy of the rows, so the "Yes" texts reach the model without touching list_.Rows.
  // Marks must have an entry for each row, as both are read with the same index.
  void ShowMarks() {
    std::vector<files::ExportRow> rows = list_.Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Mark = list_.Marks[i] == 1 ? "Yes" : "";
    model_->SetRows(std::move(rows));
    FitColumns();
  }

  // Starts at 1 because column 0 is hidden. The cast drops fractions of a pixel, so the columns
  // never add up to more than their shares.
  void FitColumns() {
    const int width = grid_->viewport()->width();
    for (int column = 1; column < 5; ++column) {
      grid_->setColumnWidth(column, static_cast<int>(width * kColumnShares[static_cast<std::size_t>(column)]));
    }
  }

  // Setting a text that differs from the current one emits textChanged, and through that
  // connection the proposed name is stored for the league as well.
  void ShowName() {
    name_->setText(platform::ToQString(files::LeagueZipNameText(store::League().LeagueFolderName, withDate_->isChecked(),
                                                                platform::CurrentClock().Today())));
  }

  // Takes a snapshot of the controls, so the zip works from `choice` and not from the window. The
  // name goes in as typed, without a check at this point.
  void BeginZip() {
    files::LeagueZipChoice choice;
    choice.League = store::Folders().LeagueFolder;
    choice.Folder = folders_->Path();
    choice.NameText = platform::FromQString(name_->text());
    for (std::size_t i = 0; i < groups_.size(); ++i) choice.Groups[i] = groups_[i]->isChecked();
    choice.Games = list_.MarkedGames();
    // It lives until the end of the function and so outlasts the BeginLeagueZip call that is given
    // its switch.
    platform::ShownBusyPointer busy;
    platform::DialogTalk talk;
    const bool saved = files::BeginLeagueZip(talk, choice, busy.Switch());
    // When nothing was saved the window stays open with the marks, name and folder intact, so the
    // user can change something and try again.
    if (saved) hide();
  }

  QTableView* grid_ = nullptr;
  ExportGamesModel* model_ = nullptr;
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* endMonth_ = nullptr;
  QComboBox* endDay_ = nullptr;
  QComboBox* mostRecent_ = nullptr;
  std::array<QCheckBox*, files::kZipGroupBoxes.size()> groups_{};
  QCheckBox* withDate_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
  // Holds the rows and their marks in parallel; a mark of 1 means chosen. It is empty until the
  // first showEvent builds it.
  files::ZipGameList list_;
};

}  // namespace

// The window is created at the first call and then kept for the rest of the run, which is what
// preserves its folder, date range and ticks between openings. RunModal's show triggers the reload
// in showEvent.
void OpenBBZIPLEAGUEFILES() {
  static BBZIPLEAGUEFILES* window = nullptr;
  if (window == nullptr) window = new BBZIPLEAGUEFILES();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
