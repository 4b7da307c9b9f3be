/*
 * Runs the transactions desk, where one team at a time is loaded as side 1 and its players are
 * edited in place. Choosing a team row calls DisplayTeam, which reloads the desk and empties the
 * player pane; choosing a player row sets slot_, which the edit handlers and commands act on, with
 * 0 meaning no player. The trade, import and draft commands run a prepare step, open a modal
 * window, reload side 1 from the saved team and then redisplay. teams_ and slots_ translate list
 * rows to team numbers and roster slots, so they have to be rebuilt whenever their lists are.
 */
#include "teams/windows/transactions/transactions_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/draft/draft_order.h"
#include "teams/roster/roster_state.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_edit/player_edit_window.h"
#include "teams/windows/player_edit/player_stat_editor_window.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

// The desk's team occupies this side: player records are read from it, and loads and saves go
// through it.
constexpr int kSide = 1;
// This order is shared by the two name tables below and by the columns of availability_ and
// inactive_; reordering one alone would tie a list to the wrong date part.
constexpr DeskDate kDateParts[] = {DeskDate::FromMonth, DeskDate::FromDay, DeskDate::ToMonth, DeskDate::ToDay};
constexpr const char* kAvailabilityNames[] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
constexpr const char* kInactiveNames[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth",
                                          "InactiveStopDay"};
constexpr const char* kTargetNames[] = {"ABText", "IPText", "GText", "GSText"};
constexpr const char* kTargetLabels[] = {"Target At Bats", "Target Innings", "Target Games", "Target Starts"};
// Parallel to kTargetNames and kTargetLabels: entry k of each describes the same text box.
constexpr DeskTarget kTargets[] = {DeskTarget::AtBats, DeskTarget::Innings, DeskTarget::Games, DeskTarget::Starts};
constexpr const char* kPlayerButtonNames[] = {"ModifyRatingsCommand", "ModifyREALStatsCommand", "DeleteCommand",
                                              "ReleaseCommand", "TradeCommand"};
constexpr const char* kPlayerButtonCaptions[] = {"Modify Player Ratings", "Modify REAL Stats", "Delete Player",
                                                 "Release Player", "Trade Player"};

bool IsMonth(DeskDate part) { return part == DeskDate::FromMonth || part == DeskDate::ToMonth; }

// A date list: the months or days 1..31, "None" first for an inactive period.
QComboBox* DateList(const QString& name, DeskDate part, bool withNone, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  if (withNone) list->addItem("None");
  // Values start at 1, so a plain list holds value v at row v - 1, while a list with "None" holds
  // it at row v. April is row 3 in the first kind and row 4 in the second. Day lists run to 31
  // whatever month is chosen.
  for (int k = 1; k <= (IsMonth(part) ? 12 : 31); ++k) {
    list->addItem(IsMonth(part) ? QString(kMonthAbbreviations[k]) : QString::number(k));
  }
  return list;
}

}  // namespace

BBTransactions::BBTransactions() {
  setObjectName("BBTransactions");
  setWindowTitle("Master Transactions List");
  auto* layout = new QHBoxLayout(this);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setFixedWidth(150);
  layout->addWidget(teamList_);

  auto* middle = new QVBoxLayout;
  auto* header = new QLabel(kDeskHeader, this);
  header->setObjectName("HeaderLabel");
  header->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  middle->addWidget(header);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  playerList_->setMinimumWidth(380);
  middle->addWidget(playerList_);
  layout->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  rosterLabel_ = new QLabel(this);
  rosterLabel_->setObjectName("RosterLabel");
  rosterLabel_->setAutoFillBackground(true);
  right->addWidget(rosterLabel_);
  statusFrame_ = new QGroupBox(" Status ", this);
  statusFrame_->setObjectName("StatusFrame");
  auto* status = new QHBoxLayout(statusFrame_);
  activeCheck_ = new QCheckBox("Active", statusFrame_);
  activeCheck_->setObjectName("ActiveCheck");
  battersCheck_ = new QCheckBox("Display With Batters", statusFrame_);
  battersCheck_->setObjectName("DisplayWithBattersCheck");
  pitchersCheck_ = new QCheckBox("Display With Pitchers", statusFrame_);
  pitchersCheck_->setObjectName("DisplayWithPitchersCheck");
  for (QCheckBox* box : {activeCheck_, battersCheck_, pitchersCheck_}) status->addWidget(box);
  right->addWidget(statusFrame_);

  auto* targets = new QGridLayout;
  for (int k = 0; k < 4; ++k) {
    // Each target takes two grid columns, label then box, with two targets to a row: k = 3 puts
    // its label at row 1, column 2 and its box at column 3.
    targets->addWidget(new QLabel(kTargetLabels[k], this), k / 2, (k % 2) * 2);
    targets_[static_cast<std::size_t>(k)] = new QLineEdit(this);
    targets_[static_cast<std::size_t>(k)]->setObjectName(kTargetNames[k]);
    targets_[static_cast<std::size_t>(k)]->setMaximumWidth(60);
    targets->addWidget(targets_[static_cast<std::size_t>(k)], k / 2, (k % 2) * 2 + 1);
    const DeskTarget target = kTargets[k];
    QLineEdit* box = targets_[static_cast<std::size_t>(k)];
    // The text is stored when editing ends, by Enter or loss of focus, not at each keystroke. The
    // box and target are captured by value because the loop moves on before the handler runs.
    connect(box, &QLineEdit::editingFinished, this, [this, box, target] {
      if (slot_ != 0) SetDeskTarget(slot_, target, platform::FromQString(box->text()));
    });
  }
  right->addLayout(targets);
  auto* dates = new QGridLayout;
  BuildDates(this, dates);
  right->addLayout(dates);
  BuildCommands(this, right);
  right->addStretch();
  layout->addLayout(right);

  // itemClicked comes from the mouse only. Code that calls setCurrentRow therefore has to call
  // DisplayTeam or ChoosePlayerRow itself, and can restore a highlight without triggering a
  // reload.
  connect(teamList_, &QListWidget::itemClicked, this, [this] { DisplayTeam(); });
  connect(playerList_, &QListWidget::itemClicked, this, [this] { ChoosePlayerRow(playerList_->currentRow()); });
  connect(playerList_, &QListWidget::itemDoubleClicked, this, [this] {
    if (slot_ == 0) return;
    // The player window is addressed through the shared cursor, so the whole cursor is copied here
    // and put back afterwards, leaving the desk on its own team and player.
    const store::Cursors kept = store::Cursor();
    // Hands over the desk's row-to-slot map, which matches the order of the rows shown here.
    RosterScreen().ListSlotMap = slots_;
    gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
    request = gamescreen::PlayerWindowRequest{};
    request.SelectedPlayerSlot = slot_;
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = slot_;
    ShowBBPLAYER();
    // The request is reset after use as well as before, so this slot does not linger in the shared
    // state.
    request = gamescreen::PlayerWindowRequest{};
    store::Cursor() = kept;
  });
  // Shared handler for the two display flags: write stores the flag in the player's record, then
  // the roster is rebuilt. Rebuilding clears the list and its selection, so the row is read first
  // and selected again after; slot_ is untouched throughout.
  const auto onCheck = [this](QCheckBox* box, auto write) {
    connect(box, &QCheckBox::clicked, this, [this, box, write] {
      if (filling_ || slot_ < 1 || slot_ > store::kRosterSlots) return;
      write(slot_, box->isChecked());
      const int row = playerList_->currentRow();
      DisplayRoster();
      playerList_->setCurrentRow(row);
    });
  };
  onCheck(battersCheck_, [](int slot, bool on) { store::Sides().SidePlayers(kSide, slot).DisplayWithBatters = on; });
  onCheck(pitchersCheck_, [](int slot, bool on) { store::Sides().SidePlayers(kSide, slot).DisplayWithPitchers = on; });
  connect(activeCheck_, &QCheckBox::clicked, this, [this] {
    if (filling_ || slot_ < 1 || slot_ > store::kRosterSlots) return;
    SetDeskActive(slot_, activeCheck_->isChecked());
    // DisplayTeam sets slot_ to 0 and empties the pane, so the slot and row are saved before it
    // and restored after it. DisplayPlayer must come last, since it fills the pane from slot_.
    const int kept = slot_;
    const int row = playerList_->currentRow();
    DisplayTeam();
    playerList_->setCurrentRow(row);
    slot_ = kept;
    DisplayPlayer();
  });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBTransactions::BuildDates(QWidget* parent, QGridLayout* grid) {
  playerLabel_ = new QLabel(" Available Dates ", parent);
  playerLabel_->setObjectName("PlayerLabel");
  playerLabel_->setAutoFillBackground(true);
  grid->addWidget(playerLabel_, 0, 0, 1, 4);
  // One list for each date part, all on grid row 1. The part is copied into the handler so that
  // each list keeps writing its own field.
  for (int k = 0; k < 4; ++k) {
    const DeskDate part = kDateParts[k];
    QComboBox* list = DateList(kAvailabilityNames[k], part, false, parent);
    availability_[static_cast<std::size_t>(k)] = list;
    grid->addWidget(list, 1, k);
    connect(list, &QComboBox::activated, this, [this, part](int row) {
      // The list has no "None", so row 3, April, is stored as 4. The activated signal answers user
      // choices only, so filling the lists from a record does not write back to it.
      if (slot_ != 0) AvailabilityPart(slot_, part) = static_cast<std::uint8_t>(row + 1);
    });
  }
  grid->addWidget(new QLabel("Additional Inactive Dates", parent), 2, 0, 1, 4);
  for (int period = 1; period <= 5; ++period) {
    for (int k = 0; k < 4; ++k) {
      const DeskDate part = kDateParts[k];
      QComboBox* list = DateList(QString("%1(%2)").arg(kInactiveNames[k]).arg(period), part, true, parent);
      inactive_[static_cast<std::size_t>(period - 1)][static_cast<std::size_t>(k)] = list;
      // Periods 1 to 5 land on grid rows 3 to 7, under the heading on row 2.
      grid->addWidget(list, 2 + period, k);
      connect(list, &QComboBox::activated, this, [this, period, part](int row) {
        // Here row 0 is "None", so the row is already the stored value: 0 for no date, 4 for
        // April.
        if (slot_ != 0) InactivePart(slot_, period, part) = static_cast<std::uint8_t>(row);
      });
    }
  }
}

void BBTransactions::BuildCommands(QWidget* parent, QVBoxLayout* column) {
  commandFrame_ = new QGroupBox("Select A Player To Edit", parent);
  commandFrame_->setObjectName("CommandFrame");
  auto* grid = new QGridLayout(commandFrame_);
  // Places a button by its running number, two to a row: number 7 goes to row 3, column 1. Two
  // buttons given the same number would share a cell.
  const auto button = [this, grid](const char* name, const char* caption, int at) {
    auto* b = new QPushButton(caption, commandFrame_);
    b->setObjectName(name);
    grid->addWidget(b, at / 2, at % 2);
    return b;
  };
  // These five act on a chosen player and are enabled and disabled together. The handlers below
  // pick them by index, so the order of the name and caption tables decides which command each
  // button runs.
  for (int k = 0; k < 5; ++k) playerButtons_[static_cast<std::size_t>(k)] = button(kPlayerButtonNames[k], kPlayerButtonCaptions[k], k);
  QPushButton* create = button("CreateCommand", "Create New Player", 5);
  QPushButton* import = button("ImportPlayerCommand", "Import Players", 6);
  draft_ = button("DraftCommand", "Draft Players", 7);
  QPushButton* clear = button("Command1", "Clear Inactive Dates", 8);
  QPushButton* exit = button("OkCommand", "Exit", 9);
  column->addWidget(commandFrame_);

  connect(playerButtons_[0], &QPushButton::clicked, this, [this] {
    if (!DeskPlayerChosen(slot_)) return;
    // The editor is opened without arguments and takes its player from the cursor, so side and
    // slot must be set before it opens.
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = slot_;
    OpenBBModifyPlayer();
  });
  connect(playerButtons_[1], &QPushButton::clicked, this, [this] {
    if (!DeskPlayerChosen(slot_)) return;
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = slot_;
    store::Cursor().StatSet = 1;
    OpenBbPlayerStatEditor();
  });
  connect(playerButtons_[2], &QPushButton::clicked, this, [this] {
    // The slot is passed on even when it is 0. Redisplay then drops the selection, because slot_
    // may no longer name the same player.
    DeleteDeskPlayer(slot_);
    Redisplay();
  });
  connect(playerButtons_[3], &QPushButton::clicked, this, [this] {
    ReleaseDeskPlayer(slot_);
    Redisplay();
  });
  connect(playerButtons_[4], &QPushButton::clicked, this, [this] { OnTrade(); });
  connect(create, &QPushButton::clicked, this, [this] { OnCreate(); });
  connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(draft_, &QPushButton::clicked, this, [this] { OnDraft(); });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (slot_ == 0) return;
    // The date lists do not follow the record by themselves, so the pane is filled again after the
    // periods are cleared.
    ClearInactiveDates(slot_);
    DisplayPlayer();
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    // Saves side 1 under the team the cursor holds at this moment, before the window hides and
    // RunModal can return.
    SaveSide(kSide, store::Cursor().CurrentTeam);
    hide();
  });
}

// The windows its commands open leave it shown, so only an opening (never a
// return from one of them) reads the league again.
void BBTransactions::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBTransactions::Form_Activate() {
  teams_ = LeagueTeamOrder();
  teamList_->clear();
  for (const std::string& name : ListedTeamNames(teams_)) teamList_->addItem(platform::ToQString(name));
  // Pane and roster are reset before the test for an empty league, so a window reused for a league
  // without teams does not keep the previous league's player on show.
  ClearPlayerPane();
  DisplayRoster();
  if (teams_.empty()) return;
  // Selecting the row in code raises no click, hence the direct call to DisplayTeam.
  teamList_->setCurrentRow(0);
  DisplayTeam();
}

void BBTransactions::DisplayTeam() {
  const int row = teamList_->currentRow();
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  const int team = teams_[static_cast<std::size_t>(row)];
  // DeskRosterRows and DeskRosterLabel take no team, so the desk must be switched to this one
  // before either is asked for.
  ShowDeskTeam(team);
  DisplayRoster();
  commandFrame_->setTitle("Select A Player To Edit");
  // Slot numbers belong to one team's roster, so a choice made under the previous team is dropped,
  // both here and in the shared cursor.
  slot_ = 0;
  store::Cursor().PlayerSlot = 0;
  rosterLabel_->setText(platform::ToQString(DeskRosterLabel()));
  const store::TeamRecord& record = store::Teams(team);
  SetControlColors(rosterLabel_, record.HomeForeColor, record.HomeBackColor);
  SetControlColors(playerLabel_, record.HomeForeColor, record.HomeBackColor);
  playerLabel_->setText(" Available Dates ");
  ClearPlayerPane();
  // The player commands stay off until DisplayPlayer enables them for a chosen player; drafting
  // needs only a team.
  for (QPushButton* b : playerButtons_) b->setEnabled(false);
  draft_->setEnabled(true);
}

// With no player chosen the pane shows none: no status, no targets, and the
// dates an opening shows (April 1 to October 31, no inactive period), so a
// player traded, released or of another team is not left on it.
void BBTransactions::ClearPlayerPane() {
  statusFrame_->setTitle(" Status ");
  // While filling_ is set the check box handlers return at once, so values put in by code are not
  // taken for edits of a player.
  filling_ = true;
  for (QCheckBox* box : {activeCheck_, battersCheck_, pitchersCheck_}) box->setChecked(false);
  filling_ = false;
  for (QLineEdit* box : targets_) box->clear();
  for (auto& period : inactive_) {
    for (QComboBox* list : period) list->setCurrentIndex(0);
  }
  // Rows are one less than the values they show: row 9 is month 10 and row 30 is day 31.
  availability_[0]->setCurrentIndex(3);
  availability_[1]->setCurrentIndex(0);
  availability_[2]->setCurrentIndex(9);
  availability_[3]->setCurrentIndex(30);
}

void BBTransactions::DisplayRoster() {
  // List and slots_ are emptied and filled in step, so row r of the list is always the player in
  // slots_[r]. slot_ is left alone; callers reset or restore it.
  playerList_->clear();
  slots_.clear();
  for (const DeskRow& row : DeskRosterRows()) {
    playerList_->addItem(platform::ToQString(row.Text));
    slots_.push_back(row.Slot);
  }
}

void BBTransactions::ChoosePlayerRow(int row) {
  // With slots_ holding 4 and 9, row 1 chooses slot 9, while row -1 or 2 chooses 0, no player.
  slot_ = row >= 0 && row < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(row)] : 0;
  store::Cursor().PlayerSlot = slot_;
  DisplayPlayer();
}

void BBTransactions::DisplayPlayer() {
  commandFrame_->setTitle("Select A Player To Edit");
  // Without a player only the frame title is reset; the other controls keep what they show, which
  // is why DisplayTeam calls ClearPlayerPane.
  if (slot_ == 0) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot_);
  commandFrame_->setTitle(platform::ToQString(TeamCity(store::Cursor().CurrentTeam)));
  const std::string name = p.FirstName.Str() + " " + p.LastName.Str();
  statusFrame_->setTitle(platform::ToQString(name + " Status "));
  playerLabel_->setText(platform::ToQString(" " + name + " Available Dates "));
  for (QPushButton* b : playerButtons_) b->setEnabled(true);
  for (int k = 0; k < 4; ++k) {
    targets_[static_cast<std::size_t>(k)]->setText(platform::ToQString(DeskTargetText(slot_, kTargets[k])));
    // Undoes the + 1 of the availability handler: a stored 4 selects row 3. A stored 0 gives -1,
    // which leaves the list without a selection.
    availability_[static_cast<std::size_t>(k)]->setCurrentIndex(AvailabilityPart(slot_, kDateParts[k]) - 1);
  }
  filling_ = true;
  // The record keeps the opposite sense, so an Inactive of 0 shows as a ticked Active box.
  activeCheck_->setChecked(p.Inactive == 0);
  battersCheck_->setChecked(p.DisplayWithBatters == 1);
  pitchersCheck_->setChecked(p.DisplayWithPitchers == 1);
  filling_ = false;
  for (int period = 1; period <= 5; ++period) {
    for (int k = 0; k < 4; ++k) {
      // No offset, since "None" at row 0 stands for a stored 0.
      inactive_[static_cast<std::size_t>(period - 1)][static_cast<std::size_t>(k)]->setCurrentIndex(
          InactivePart(slot_, period, kDateParts[k]));
    }
  }
}

void BBTransactions::Redisplay() {
  const int row = teamList_->currentRow();
  // The roster is rebuilt here as well as in DisplayTeam, because DisplayTeam returns early when
  // no team row is selected and would leave old rows on show.
  slot_ = 0;
  DisplayRoster();
  teamList_->setCurrentRow(row);
  DisplayTeam();
}

void BBTransactions::OnCreate() {
  const int created = CreateDeskPlayer();
  // A result of 0 means no player was created, so no editor opens and the current choice stays as
  // it was.
  if (created == 0) return;
  store::Cursor().CurrentSide = kSide;
  store::Cursor().PlayerSlot = created;
  OpenBBModifyPlayer();
  Redisplay();
}

void BBTransactions::OnTrade() {
  if (!PrepareDeskTrade(slot_)) return;
  OpenBBTRADEPLAYER();
  // The trade window changes the shared cursor, so the team to reload is taken from SavedTeam.
  // This runs after every close of that window, including Cancel.
  LoadSide(kSide, Transactions().SavedTeam);
  Redisplay();
}

void BBTransactions::OnImport() {
  if (!PrepareDeskImport()) return;
  OpenBBImportPlayer();
  // Order matters: the league folder is set back first, then the league's teams are loaded, then
  // side 1 from among them. Redisplay comes last because it draws from what these steps loaded.
  store::Folders().LeagueFolder = Transactions().SourceLeagueFolder;
  store::LoadLeagueTeams();
  LoadSide(kSide, Transactions().SavedTeam);
  Redisplay();
}

void BBTransactions::OnDraft() {
  if (!PrepareDeskDraft()) return;
  OpenBBDRAFT();
  // A draft can change the roster held on side 1, so it is loaded afresh before anything is drawn.
  LoadSide(kSide, Transactions().SavedTeam);
  Redisplay();
}

void OpenBBTransactions() {
  // The same window serves every opening; showEvent rereads the league each time, so nothing
  // depends on a new object.
  static BBTransactions* window = nullptr;
  if (window == nullptr) window = new BBTransactions();
  platform::RunModal(window);
}

}  // namespace zephra::teams
