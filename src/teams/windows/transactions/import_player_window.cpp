/*
 * Reads a season folder into source_, lists its batters and pitchers as filter_ allows, and hands
 * the selected ones to ImportPlayers. A new folder goes through Dir1_Change, which reads the
 * source and refills the lists; a change of team or filter runs DisplayPlayers on the source
 * already read. Each player list has a vector of record numbers that matches it row for row, and
 * the two must be cleared and filled together. The destination comes from
 * Transactions().ImportTargetTeam, which is read here but not set. busy_ keeps the window's own
 * refilling and a running import from being disturbed.
 */
#include "teams/windows/transactions/import_player_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "teams/transactions/transactions_state.h"
#include "teams/windows/league_tools/season_folder_tree.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

// The row number is used as filter_.Position: "All" is 0, "P" is 1, "C" is 2 and so on. Reordering
// the names would change what the filter selects.
constexpr const char* kPositions[] = {"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr const char* kShowCaptions[] = {"Teams", "All Players", "Free Agents"};
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kWhite = 0xFFFFFF;

// The fixed-width font lines the columns of the row text up with the Header label above. Sorting
// must stay off, because rows are matched to record numbers by position.
QListWidget* PlayerList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list->setMinimumSize(380, 220);
  return list;
}

QLabel* Header(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return label;
}

// Appends to both sides in step. It does not clear them, so callers empty the list and the vector
// first.
void Fill(QListWidget* list, std::vector<int>& records, const std::vector<ImportRow>& rows) {
  for (const ImportRow& row : rows) {
    list->addItem(platform::ToQString(row.Text));
    records.push_back(row.Record);
  }
}

// Turns selected rows into record numbers, in list order. With records 12, 40 and 7 and rows 0 and
// 2 selected, the result is 12, 7.
std::vector<int> Chosen(const QListWidget* list, const std::vector<int>& records) {
  std::vector<int> chosen;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) chosen.push_back(records[static_cast<std::size_t>(row)]);
  }
  return chosen;
}

}  // namespace

BBImportPlayer::BBImportPlayer() {
  setObjectName("BBImportPlayer");
  setWindowTitle("Import A Player");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  folders_ = NewSeasonFolderTree("Dir1", this);
  folders_->setMinimumWidth(200);
  left->addWidget(folders_, 2);
  auto* showFrame = new QGroupBox(this);
  auto* shows = new QHBoxLayout(showFrame);
  for (int k = 0; k < 3; ++k) {
    options_[static_cast<std::size_t>(k)] = new QRadioButton(kShowCaptions[k], showFrame);
    options_[static_cast<std::size_t>(k)]->setObjectName(QString("DisplayOption(%1)").arg(k));
    shows->addWidget(options_[static_cast<std::size_t>(k)]);
    // The button's position is cast to ImportShow, so the captions must follow the order of that
    // enumeration.
    connect(options_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { ChooseShow(static_cast<ImportShow>(k)); });
  }
  left->addWidget(showFrame);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TEAMLIST");
  left->addWidget(teamList_, 2);
  auto* filters = new QGridLayout;
  positions_ = new QComboBox(this);
  positions_->setObjectName("PositionList");
  for (const char* position : kPositions) positions_->addItem(position);
  abbreviation_ = new QLineEdit(this);
  abbreviation_->setObjectName("AbbrevText");
  firstYear_ = new QLineEdit(this);
  firstYear_->setObjectName("FirstYearText");
  lastYear_ = new QLineEdit(this);
  lastYear_->setObjectName("LastYearText");
  filters->addWidget(new QLabel("Position", this), 0, 0);
  filters->addWidget(positions_, 0, 1, 1, 2);
  filters->addWidget(new QLabel("Team Abbrev", this), 1, 0);
  filters->addWidget(abbreviation_, 1, 1, 1, 2);
  filters->addWidget(new QLabel("Years", this), 2, 0);
  filters->addWidget(firstYear_, 2, 1);
  filters->addWidget(lastYear_, 2, 2);
  left->addLayout(filters);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  right->addWidget(teamLabel_);
  spotsLabel_ = new QLabel(this);
  spotsLabel_->setObjectName("RosterSlotsLabel");
  right->addWidget(spotsLabel_);
  right->addWidget(Header(kImportBatterHeader, this));
  batters_ = PlayerList("BatterList", this);
  right->addWidget(batters_, 1);
  right->addWidget(Header(kImportPitcherHeader, this));
  pitchers_ = PlayerList("PitcherList", this);
  right->addWidget(pitchers_, 1);
  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* selectAll = button("SelectAllCommand", "Select All");
  QPushButton* deselectAll = button("DeselectAllCommand", "Deselect All");
  import_ = button("ImportCommand", "Import Players: 0");
  QPushButton* exit = button("ExitCommand", "Exit");
  right->addLayout(buttons);
  layout->addLayout(right, 2);

  // These connections are made after the lists are filled and the widgets created. DisplayPlayers
  // uses nearly all of them, and an earlier connection to the position list would fire while its
  // entries were being added.
  connect(folders_, &QTreeWidget::currentItemChanged, this, [this] {
    if (!busy_) Dir1_Change(HighlightedFolder(folders_));
  });
  connect(teamList_, &QListWidget::itemClicked, this, [this] {
    const int row = teamList_->currentRow();
    // Guards the lookup in TeamOrder, whose entries match the rows of the team list.
    if (row < 0 || row >= static_cast<int>(source_.TeamOrder.size())) return;
    filter_.Team = source_.TeamOrder[static_cast<std::size_t>(row)];
    DisplayPlayers();
  });
  connect(positions_, &QComboBox::currentIndexChanged, this, [this] { DisplayPlayers(); });
  for (QLineEdit* box : {abbreviation_, firstYear_, lastYear_}) {
    // Runs at each keystroke, so typing 1927 lists the players for 1, 19, 192 and 1927 in turn.
    connect(box, &QLineEdit::textChanged, this, [this] { DisplayPlayers(); });
  }
  for (QListWidget* list : {batters_, pitchers_}) {
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateRosterSlotLabel(); });
  }
  connect(selectAll, &QPushButton::clicked, this, [this] {
    batters_->selectAll();
    pitchers_->selectAll();
  });
  connect(deselectAll, &QPushButton::clicked, this, [this] {
    batters_->clearSelection();
    pitchers_->clearSelection();
  });
  connect(import_, &QPushButton::clicked, this, [this] { ImportCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    store::Cursor().CurrentSide = 1;
    hide();
  });
  // setChecked does not emit clicked, so ChooseShow is not run here.
  options_[0]->setChecked(true);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBImportPlayer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// The title bar's close is refused: "Exit" leaves the window.
void BBImportPlayer::closeEvent(QCloseEvent* event) {
  QApplication::beep();
  // Keeps the window open, so that leaving goes through "Exit", which also sets the current side
  // back to 1.
  event->ignore();
}

void BBImportPlayer::Form_Activate() {
  // During an import source_ is in use, and going on from here would empty it.
  if (busy_) return;
  UpdateRosterSlotLabel();
  // Filling the tree can change its current item. The flag stops that from being taken as the
  // user's choice of a folder and read at once.
  busy_ = true;
  FillSeasonFolders(folders_);
  busy_ = false;
  source_ = {};
  FillTeamList();
  batters_->clear();
  pitchers_->clear();
  batterRecords_.clear();
  pitcherRecords_.clear();
}

// The source has to be read first, since the team list and the player rows are both drawn from it.
void BBImportPlayer::Dir1_Change(const std::filesystem::path& folder) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  source_ = ReadImportSource(folder);
  FillTeamList();
  DisplayPlayers();
  QApplication::restoreOverrideCursor();
}

void BBImportPlayer::FillTeamList() {
  teamList_->clear();
  for (int team : source_.TeamOrder) {
    // Team numbers start at 1 and the array at 0, so team 5 is found at index 4.
    teamList_->addItem(platform::ToQString(source_.Teams[static_cast<std::size_t>(team - 1)].City.Str()));
  }
}

int BBImportPlayer::Selected() const {
  return static_cast<int>(batters_->selectedItems().size() + pitchers_->selectedItems().size());
}

// Brings the caption, colours, free spots and import button into line with the target team and the
// current selection. It runs after each change of selection and after the lists are refilled.
void BBImportPlayer::UpdateRosterSlotLabel() {
  const TransactionsState& state = Transactions();
  const int target = state.ImportTargetTeam;
  const QString caption = platform::ToQString(ImportCaption());
  setWindowTitle(caption);
  teamLabel_->setText(caption);
  if (store::IsTeamNumber(target)) {
    SetControlColors(teamLabel_, store::Teams(target).HomeForeColor, store::Teams(target).HomeBackColor);
  } else {
    // A target that is not a team number stands for the free agents. Their room is set here,
    // before the spots text and the colour below are worked out.
    Transactions().ImportRoomCount = kFreeAgentRoom;
    SetControlColors(teamLabel_, kBlack, kWhite);
  }
  const int selected = Selected();
  spotsLabel_->setText(platform::ToQString(ImportSpotsText(selected)));
  // Red marks a selection larger than the room left: with 3 spots, 3 players show black and 4 show
  // red. The import button ignores this and needs just one selected player.
  spotsLabel_->setStyleSheet(selected > Transactions().ImportRoomCount ? "color: red" : "color: black");
  import_->setText(QString("Import Players: %1").arg(selected));
  import_->setEnabled(selected > 0);
}

void BBImportPlayer::ChooseShow(ImportShow show) {
  filter_.Show = show;
  teamList_->setEnabled(show == ImportShow::Team);
  batters_->clear();
  pitchers_->clear();
  batterRecords_.clear();
  pitcherRecords_.clear();
  if (show == ImportShow::AllPlayers) filter_.Team = 0;
  if (show == ImportShow::FreeAgents) filter_.Team = store::kFreeAgentTeam;
  // In team mode the lists stay empty for now; a click on a team or a change of filter fills them.
  if (show != ImportShow::Team) DisplayPlayers();
}

void BBImportPlayer::DisplayPlayers() {
  // The filter controls are read afresh at each call, whereas Show and Team keep what ChooseShow
  // or a click on the team list last stored.
  filter_.Position = positions_->currentIndex();
  filter_.Abbreviation = platform::FromQString(abbreviation_->text());
  filter_.FirstYear = static_cast<int>(store::Val(platform::FromQString(firstYear_->text())));
  filter_.LastYear = static_cast<int>(store::Val(platform::FromQString(lastYear_->text())));
  batters_->clear();
  pitchers_->clear();
  batterRecords_.clear();
  pitcherRecords_.clear();
  Fill(batters_, batterRecords_, ImportBatterRows(source_, filter_));
  Fill(pitchers_, pitcherRecords_, ImportPitcherRows(source_, filter_));
  UpdateRosterSlotLabel();
}

void BBImportPlayer::ImportCommand_Click() {
  busy_ = true;
  // Pitchers are passed before batters. Both are vectors of int, so swapping them would still
  // compile.
  const int imported = ImportPlayers(source_, Chosen(pitchers_, pitcherRecords_), Chosen(batters_, batterRecords_));
  // When nothing was imported the lists and the selection stay as they were, so the user can
  // adjust the choice.
  if (imported > 0) {
    batters_->clear();
    pitchers_->clear();
    batterRecords_.clear();
    pitcherRecords_.clear();
  }
  UpdateRosterSlotLabel();
  busy_ = false;
}

void OpenBBImportPlayer() {
  // One window serves all openings, so the filter boxes keep their contents from the last use.
  static BBImportPlayer* window = nullptr;
  if (window == nullptr) window = new BBImportPlayer();
  platform::RunModal(window);
}

}  // namespace zephra::teams
