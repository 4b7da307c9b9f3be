/*
 * Runs the draft window: the constructor lays it out and restores the stored filter choices, and
 * each showing calls Form_Activate, which refreshes teams, draft mode and pool unless a player is
 * selected. Filter values go from the widgets through RefreshList into PoolList().Filters before
 * DisplayAgents runs; RefreshPool and SizeColumns then draw the table from PoolList().Grid. The
 * selected player and the drafting team live in LeagueOps(), the draft's choices in
 * League().DraftLog and the display settings in Setup(), so the handlers share them with the draft
 * code. That code reaches the window through the installed DraftView.
 */
#include "teams/windows/draft/draft_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/saving/csv_window.h"
#include "store/state/cursors.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/open/league_services.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/window_flags.h"
#include "teams/card/league_player_card.h"
#include "teams/draft/computer_pick/computer_pick.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/pool/draft_players.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_progress.h"
#include "teams/draft/draft_window_commands.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"
#include "teams/windows/draft/draft_controls.h"
#include "teams/windows/draft/draft_openers.h"
#include "teams/windows/draft/pool_table_model.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

using namespace draft_controls;

namespace {

// The window keeps the ratio 1000 to 690 when scaled to the screen, and falls back to exactly this
// size when the scaled one does not fit.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 690;
// The DraftMode of the second draft option; 1 is the manual draft.
constexpr int kRoundByRound = 2;

}  // namespace

BBDRAFT::BBDRAFT() {
  setObjectName("BBDRAFT");
  setWindowTitle("Zephra Baseball Draft");
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* filter = new QGroupBox("Filter", this);
  BuildFilterFrame(filter);
  left->addWidget(filter);
  auto* panel = new QWidget(this);
  // This also appends the team snapshot to `left`, so the filter must already be in that column to
  // stand above it.
  BuildRightPanel(panel, left);
  top->addLayout(left, 3);
  top->addWidget(panel, 2, Qt::AlignTop);
  // The filters and panels keep their own height; the list takes the rest.
  filter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addLayout(top);

  grid_ = new QTableView(this);
  grid_->setObjectName("Grid");
  grid_->horizontalHeader()->setObjectName("HeaderGrid");
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(18);
  // The design widths fit the figures of a small font; a cell is clipped, never elided.
  QFont small = grid_->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  grid_->setFont(small);
  grid_->horizontalHeader()->setFont(small);
  grid_->setTextElideMode(Qt::ElideNone);
  // Qt raises a narrower section to the header's minimum, so the style's default would widen the
  // small columns SizeColumns asks for.
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  model_ = new PoolTableModel(grid_);
  grid_->setModel(model_);
  layout->addWidget(grid_, 1);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    PoolHeaderClick(column);
    model_->Reload();
  });
  // Table rows count from 0 but the grid's player rows from 1: a click on table row 4 asks for
  // PlayerAt(5).
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    LeagueOps().SelectedPlayerSlot = PoolList().Grid.PlayerAt(index.row() + 1);
    DisplayPlayer();
  });
  // The first click of the pair has already set SelectedPlayerSlot, which ViewPlayer reads.
  connect(grid_, &QTableView::doubleClicked, this, [this] { ViewPlayer(); });

  auto* bottom = new QHBoxLayout;
  countLabel_ = Label("NotAllPlayersDisplayedLabel", this);
  bottom->addWidget(countLabel_, 1);
  auto* refresh = Button("Command6", "Refresh", this);
  auto* csv = Button("CsvCommand", "CSV", this);
  auto* print = Button("Command7", "View/Print", this);
  auto* exit = Button("Command1", "Exit", this);
  for (QPushButton* button : {refresh, csv, print, exit}) bottom->addWidget(button);
  layout->addLayout(bottom);
  // Flag, indices and request are set before RefreshList, because DisplayAgents runs inside it.
  connect(refresh, &QPushButton::clicked, this, [this] {
    store::DraftLogRecord& log = store::League().DraftLog;
    LeagueOps().DraftDisplaySuppress = false;
    log.DisplayFilter = Index(displayList_);
    log.PlayersFilter = Index(playerList_);
    PoolList().RefreshRequested = true;
    RefreshList();
  });
  connect(csv, &QPushButton::clicked, this, [] {
    reports::ShowBBCsv({PoolList().Grid.Rows, PoolList().Grid.Widths});
  });
  connect(print, &QPushButton::clicked, this, [this] {
    StoreChecks(false);
    store::WriteDraftLog();
    WriteDraftReport(PoolReportLines(PoolList().Grid));
    reports::Report().ReportKind = "LEAGUE";
    reports::StatReportXXX();
    store::LoadSetupFile();
  });
  // Clearing DraftPoolLoaded makes a later Form_Activate load the pool again. The window is
  // hidden, not closed, since closeEvent refuses, and its widgets live on for the next showing.
  connect(exit, &QPushButton::clicked, this, [this] {
    LeagueOps().DraftPoolLoaded = false;
    StoreChecks(true);
    store::League().DraftLog.DraftMode = draftOption_[0]->isChecked() ? 1 : 2;
    store::WriteDraftLog();
    hide();
  });
  BuildMenus();

  // Form_Load: the size, the stored choices, the lists.
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  // With 1920 x 1040 available the ratio is under 2.1, so the height is 946 (91%) and the width
  // 946 * 1000 / 690 = 1371. An upright 1080 x 1880 screen would give a width of 2478, so the
  // design size is taken instead.
  const double share = screen.width() > 2.1 * screen.height() ? 0.95 : 0.91;
  int height = static_cast<int>(screen.height() * share);
  int width = height * kDesignWidth / kDesignHeight;
  if (width > screen.width() || height > screen.height()) {
    width = kDesignWidth;
    height = kDesignHeight;
  }
  resize(width, height);
  // The handlers are already connected: a setCurrentIndex below that changes a list writes its
  // value back and calls RefreshList. The flag is therefore raised before the first of them.
  LeagueOps().DraftDisplaySuppress = true;
  store::ReadDraftLog();
  const store::SetupRecord& setup = store::Setup();
  warCheck_->setChecked(setup.DraftWar == 1);
  ratingCheck_->setChecked(setup.DraftRating == 1);
  const store::DraftLogRecord& log = store::League().DraftLog;
  // Each limit is the last index of its list as BuildFilterFrame fills it, so a stored value
  // beyond the end selects the last entry instead of none.
  ageMaxList_->setCurrentIndex(std::min<int>(setup.DraftAgeMaxChoice, 99));
  pitchingMin_->setCurrentIndex(std::min<int>(log.IpMinFilter, 12));
  batsList_->setCurrentIndex(std::min<int>(log.BatsFilter, 3));
  throwsList_->setCurrentIndex(std::min<int>(log.ThrowsFilter, 2));
  playerList_->setCurrentIndex(std::min<int>(log.PlayersFilter, 13));
  displayList_->setCurrentIndex(std::min<int>(log.DisplayFilter, 2));
  battingMin_->setCurrentIndex(std::min<int>(log.PaMinFilter, 6));
  for (QLabel* label : {batsLabel_, throwsLabel_, ageLabel_, positionLabel_}) label->clear();
  LeagueOps().DraftPoolLoaded = false;
  PoolList().SortColumn = 0;
  PoolList().SortOrder = 0;
  // Done last, so the draft code gets the view only when the widgets exist and hold their stored
  // values.
  InstallDraftView(this);
}

// Takes the pointer back, so the draft code is not left with a destroyed view.
BBDRAFT::~BBDRAFT() { InstallDraftView(nullptr); }

void BBDRAFT::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  store::SetDraftWindowVisible(true);
  Form_Activate();
}

void BBDRAFT::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  store::SetDraftWindowVisible(false);
}

void BBDRAFT::closeEvent(QCloseEvent* event) {
  // Only "Exit" closes the draft.
  event->ignore();
  Beep();
}

// Column widths are a share of the table's width, so they are worked out again here.
void BBDRAFT::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SizeColumns();
}

// Brings the window in line with the team order, the draft log and the settings. With a player
// selected it returns at once and leaves controls and list as they stand. Also run by OpenModal
// after a dialog.
void BBDRAFT::Form_Activate() {
  LeagueOpsState& ops = LeagueOps();
  if (ops.SelectedPlayerSlot > 0) return;
  GiveDisplayDefaults();
  openingCheck_->setChecked(store::Setup().StartupScreenChoice == kOpeningDraftScreen);
  ops.DraftDisplaySuppress = true;
  pickLabel_->clear();
  teamLabel_->clear();
  teams_ = LeagueTeamOrder();
  if (teams_.empty()) return;
  // The three lists are filled in the order of teams_, which lets TeamOfRow turn a row into a
  // team. Index -1 leaves them without a choice.
  for (QComboBox* list : {teamList_, viewPicksList_, viewTeamList_}) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (int team : teams_) list->addItem(platform::ToQString(store::Teams(team).City.Str()));
    list->setCurrentIndex(-1);
  }
  store::ReadDraftLog();
  store::DraftLogRecord& log = store::League().DraftLog;
  // Anything but 1 counts as round-by-round, so a stored 0 becomes 2; DraftOption_Click puts the
  // cleaned value back into the log.
  const int mode = log.DraftMode == 1 ? 1 : 2;
  draftOption_[static_cast<std::size_t>(mode) - 1]->setChecked(true);
  // setChecked does not emit clicked, so the handler has to be called by hand.
  DraftOption_Click(mode);
  store::StartDraftPreferences();
  draftCommand_->setEnabled(log.DraftMode == 1);
  continueCommand_->setEnabled(log.DraftMode != 1);
  const store::SetupRecord& setup = store::Setup();
  ageCheck_->setChecked(setup.DraftAge == 1);
  salaryCheck_->setChecked(setup.DraftValueSalary == 1);
  originalTeamCheck_->setChecked(setup.DraftOriginalTeam == 1);
  {
    // Unblocked, a changed index would write the log and rebuild the list in the middle of this
    // method.
    const QSignalBlocker quiet(pitchingMin_);
    pitchingMin_->setCurrentIndex(std::min<int>(log.IpMinFilter, 12));
  }
  // An unset pause becomes 3, "After Draft". The modes run from 1 and the buttons from 0: mode 2
  // checks pauseOption_[1], and anything above 3 checks the last button.
  if (log.PauseMode == 0) log.PauseMode = 3;
  pauseOption_[std::min<std::size_t>(log.PauseMode, 3) - 1]->setChecked(true);
  if (!ops.DraftPoolLoaded) LoadAgents();
  ops.DraftDisplaySuppress = false;
  if (ops.DraftTeam == 0) ShowTeamLabel(0);
  if (log.DraftMode == kRoundByRound) {
    const int round = FindTeamOnClock();
    pickLabel_->setText(QString("Round:%1").arg(round));
    ShowTeamLabel(ops.DraftTeam);
  }
  // A manual draft already under way gets its team back. setCurrentIndex does not emit activated,
  // so TEAMList_Click is called directly; a team missing from the order is left unselected.
  if (log.DraftMode == 1 && ops.DraftTeam > 0) {
    const auto at = std::find(teams_.begin(), teams_.end(), ops.DraftTeam);
    if (at != teams_.end()) {
      teamList_->setCurrentIndex(static_cast<int>(at - teams_.begin()));
      TEAMList_Click(teamList_->currentIndex());
    }
  }
  // Lifted before the rebuild, so that RefreshList does not run under the suppression set above.
  ops.DraftDisplaySuppress = false;
  RefreshList();
}

// The league's opening gives the draft's display choices in memory only,
// and the main window's next reading of the settings file takes them away:
// the pool would list nobody older than 0. A showing gives them again until
// "Exit" saves them with the settings.
void BBDRAFT::GiveDisplayDefaults() {
  // Copied before the call: a changed marker afterwards tells that defaults were given, and only
  // then are the controls set again.
  const int marker = store::Setup().DraftMarker;
  store::SetDraftWindowSetupDefaults();
  const store::SetupRecord& setup = store::Setup();
  if (setup.DraftMarker == marker) return;
  // The age list's handler would save the settings file, while these defaults are to stay in
  // memory for now.
  const QSignalBlocker quiet(ageMaxList_);
  ageMaxList_->setCurrentIndex(std::min<int>(setup.DraftAgeMaxChoice, 99));
  warCheck_->setChecked(setup.DraftWar == 1);
  ratingCheck_->setChecked(setup.DraftRating == 1);
}

// Sets the mode in memory and switches the controls: team list and "Draft Player" belong to the
// manual draft, "Continue Draft" to the other. The radio button must already be checked, because
// ShowTeamLabel(0) picks its text from it.
void BBDRAFT::DraftOption_Click(int mode) {
  store::League().DraftLog.DraftMode = static_cast<std::uint8_t>(mode);
  teamList_->setEnabled(mode == 1);
  draftCommand_->setEnabled(mode == 1);
  continueCommand_->setEnabled(mode != 1);
  if (LeagueOps().DraftTeam == 0) ShowTeamLabel(0);
}

void BBDRAFT::ShowTeamLabel(int team) {
  if (team == 0) {
    const bool manual = draftOption_[0]->isChecked();
    teamLabel_->setText(manual ? " Select Draft Team " : " Draft Complete ");
    Paint(teamLabel_, Qt::black, Qt::white);
    return;
  }
  teamLabel_->setText(platform::ToQString(store::Teams(team).City.Str()));
  Paint(teamLabel_, ColorFromBgr(store::Teams(team).HomeForeColor), ColorFromBgr(store::Teams(team).HomeBackColor));
}

// Gives 0, "no team", for -1 or a row past the end, and the callers test for that.
int BBDRAFT::TeamOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(row)] : 0;
}

void BBDRAFT::TEAMList_Click(int row) {
  const int team = TeamOfRow(row);
  ChooseDraftTeam(team);
  if (team != 0) ShowTeamLabel(team);
}

// Saves the log before the dialog opens. Form_Activate reads it again by itself, but not when a
// player is selected; readLogAfter covers that case for a dialog whose log changes must be picked
// up.
void BBDRAFT::OpenModal(void (*open)(), bool readLogAfter) {
  store::WriteDraftLog();
  LeagueOps().DraftDisplaySuppress = true;
  open();
  if (readLogAfter) store::ReadDraftLog();
  Form_Activate();
}

// Takes over the texts and check boxes. The bats, throws, minimum and age lists are missing here
// because their handlers have already put the indices into the log or the settings.
void BBDRAFT::RefreshList() {
  PoolFilters& f = PoolList().Filters;
  f.PlayerListText = platform::FromQString(playerList_->currentText());
  f.AbbrevText = platform::FromQString(abbrevText_->text());
  f.SearchText = platform::FromQString(searchText_->text());
  f.FirstYearText = platform::FromQString(firstYearText_->text());
  f.LastYearText = platform::FromQString(lastYearText_->text());
  f.OriginalTeamCheck = originalTeamCheck_->isChecked();
  f.AgeCheck = ageCheck_->isChecked();
  f.WarCheck = warCheck_->isChecked();
  f.RatingCheck = ratingCheck_->isChecked();
  f.SalaryCheck = salaryCheck_->isChecked();
  f.ComboSearch = comboCheck_->isChecked();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DisplayAgents();
  QApplication::restoreOverrideCursor();
}

// With no player selected the labels keep what they show.
void BBDRAFT::DisplayPlayer() {
  const int player = LeagueOps().SelectedPlayerSlot;
  if (player == 0) return;
  const PlayerSummary s = DisplayPoolPlayer(player);
  playerFrame_->setTitle(platform::ToQString(s.Caption));
  batsLabel_->setText(platform::ToQString(s.Bats));
  throwsLabel_->setText(platform::ToQString(s.Throws));
  ageLabel_->setText(platform::ToQString(s.Age));
  positionLabel_->setText(platform::ToQString(s.Position));
}

// "Exit" passes true; printing and ViewPlayer pass false.
void BBDRAFT::StoreChecks(bool withRating) {
  StoreDraftChecks({ageCheck_->isChecked(), salaryCheck_->isChecked(), originalTeamCheck_->isChecked(),
                    ratingCheck_->isChecked()},
                   withRating);
}

// Shows the card of the selected pool player and then restores the slot, the team cursor and the
// player's table entry. Checks and log are saved even when no player is selected.
void BBDRAFT::ViewPlayer() {
  LeagueOpsState& ops = LeagueOps();
  store::Cursors& cursor = store::Cursor();
  const int savedTeam = cursor.CurrentTeam;
  const int picked = ops.SelectedPlayerSlot;
  StoreChecks(false);
  store::WriteDraftLog();
  if (picked == 0) {
    platform::Tell("You must specify a player!");
    return;
  }
  const store::PlayerRecord poolRecord = PoolPlayer(picked);
  gamescreen::PlayerWindowRequest card;
  // One pitching game is not enough: G = 1 opens the batting page, G = 2 the pitching page.
  const bool pitcher = poolRecord.Pitching[1].G > 1;
  card.ViewPlayerKind = pitcher ? 'P' : 'B';
  card.PitchingPage = pitcher;
  card.BattingPage = !pitcher;
  card.ViewFromLeaguePlayers = true;
  card.CardFromDraft = true;
  card.SinglePlayerCard = true;
  // The card opener reads the player from the file: the card shows the
  // pool's copy instead, made ready as a free agent's.
  ShowLeaguePlayerCard(picked, card, [picked, &poolRecord] {
    store::PlayerTables().LeaguePlayers(picked) = poolRecord;
    PrepareDraftCard(picked);
    ShowBBPLAYER();
  });
  // Puts the pool's record back, dropping whatever preparing and showing the card changed in it.
  store::PlayerTables().LeaguePlayers(picked) = poolRecord;
  ops.SelectedPlayerSlot = picked;
  cursor.StatSet = 1;
  cursor.CurrentTeam = savedTeam;
}

// Fits the grid's widths to the viewport. At 1000 pixels the scale is 1340 / 18424, about 0.0727:
// a width of 900 becomes 65 pixels, while 6 rounds to 0 and hides the column until the table is
// wide enough.
void BBDRAFT::SizeColumns() {
  const PoolGrid& grid = PoolList().Grid;
  const double scale = grid_->viewport()->width() * 1.34 / 18424.0;
  for (std::size_t column = 0; column < grid.Widths.size(); ++column) {
    const int width = static_cast<int>(store::RoundHalfEven(grid.Widths[column] * scale));
    grid_->setColumnHidden(static_cast<int>(column), width == 0);
    if (width > 0) grid_->setColumnWidth(static_cast<int>(column), width);
  }
}

void BBDRAFT::ShowPickLabel(std::string_view text) { pickLabel_->setText(platform::ToQString(text)); }
void BBDRAFT::ShowTeamOnClock(int team) { ShowTeamLabel(team); }
void BBDRAFT::EnableDraftPlayer(bool enabled) { draftCommand_->setEnabled(enabled); }

// Hides the player's row without a rebuild and leaves PoolList().Grid unchanged, then empties the
// player frame.
void BBDRAFT::HidePoolPlayer(int player) {
  const PoolGrid& grid = PoolList().Grid;
  for (int row = 1; row < static_cast<int>(grid.Rows.size()); ++row) {
    if (grid.PlayerAt(row) == player) grid_->setRowHidden(row - 1, true);
  }
  for (QLabel* label : {batsLabel_, throwsLabel_, ageLabel_, positionLabel_}) label->clear();
  playerFrame_->setTitle("Player");
}

// The model is reloaded before the sizing, so that the widths are applied to the new columns.
void BBDRAFT::RefreshPool() {
  model_->Reload();
  SizeColumns();
  const PoolGrid& grid = PoolList().Grid;
  countLabel_->setText(platform::ToQString(grid.Label));
  countLabel_->setVisible(grid.LabelShown);
}

void BBDRAFT::Beep() { QApplication::beep(); }

// One window serves all openings: the constructor's setup runs the first time, and later openings
// rely on showEvent.
void OpenBBDRAFT() {
  static BBDRAFT* window = nullptr;
  if (window == nullptr) window = new BBDRAFT();
  platform::RunModal(window);
}

}  // namespace zephra::teams
