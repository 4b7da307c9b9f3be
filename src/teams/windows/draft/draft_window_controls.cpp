/*
 * Builds the draft window's filter frame, right panel and menus and connects their handlers. A
 * filter handler stores its value where it is kept, in the draft log or the settings, and calls
 * RefreshList; the player, clock and menu handlers go through LeagueOps() and the draft commands.
 * The constructor calls the three builders once, the menus last, and restores stored choices after
 * that. The team lists start empty and are filled by Form_Activate.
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
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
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

// The draft window's controls and their handlers.
namespace zephra::teams {

using namespace draft_controls;

// Creates the filter controls, then connects them, so that filling the lists sets off no handler.
// An entry's position is what gets stored: reordering or inserting entries changes the meaning of
// saved filters, and the limits in the constructor must follow the number of entries.
void BBDRAFT::BuildFilterFrame(QGroupBox* frame) {
  auto* grid = new QGridLayout(frame);
  playerList_ = List("PlayerList",
                     {"All Players", "All Batters", "All Pitchers", "Starting Pitchers", "Relief Pitchers", "Catchers",
                      "First Basemen", "Second Basemen", "Third Basemen", "Shortstops", "Left Fielders",
                      "Center Fielders", "Right Fielders", "Outfielders"},
                     frame);
  displayList_ = List("DisplayList", {"Batting", "Pitching", "General"}, frame);
  batsList_ = List("BatsList", {"Either", "Left", "Right", "Both"}, frame);
  throwsList_ = List("ThrowsList", {"Either", "Left", "Right"}, frame);
  battingMin_ = List("BattingMin", Numbers(100, 600, 100, "None"), frame);
  // Twelve steps from 25 to 300 and "None" make thirteen entries, hence the limit of 12 wherever
  // the stored index is restored.
  pitchingMin_ = List("PitchingMin", Numbers(25, 300, 25, "None"), frame);
  QStringList ages;
  // Index and age are the same number, so the stored choice 35 means a maximum age of 35.
  for (int age = 0; age <= 99; ++age) ages << QString(" %1").arg(age);
  ageMaxList_ = List("AgeMaxList", ages, frame);
  const auto text = [frame](const char* name) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(name);
    return box;
  };
  searchText_ = text("SearchText");
  abbrevText_ = text("AbbrevText");
  firstYearText_ = text("FirstYearText");
  lastYearText_ = text("LastYearText");
  grid->addWidget(playerList_, 0, 0, 1, 2);
  grid->addWidget(displayList_, 0, 2);
  grid->addWidget(new QLabel("Bats", frame), 1, 0);
  grid->addWidget(batsList_, 1, 1);
  grid->addWidget(new QLabel("Throws", frame), 1, 2);
  grid->addWidget(throwsList_, 1, 3);
  grid->addWidget(new QLabel("PA Min", frame), 2, 0);
  grid->addWidget(battingMin_, 2, 1);
  grid->addWidget(new QLabel("IP Min", frame), 2, 2);
  grid->addWidget(pitchingMin_, 2, 3);
  grid->addWidget(new QLabel("Age Max", frame), 3, 0);
  grid->addWidget(ageMaxList_, 3, 1);
  grid->addWidget(new QLabel("Name: Last,First", frame), 4, 0);
  grid->addWidget(searchText_, 4, 1, 1, 3);
  grid->addWidget(new QLabel("Original Team", frame), 5, 0);
  grid->addWidget(abbrevText_, 5, 1);
  grid->addWidget(new QLabel("Year", frame), 5, 2);
  auto* years = new QHBoxLayout;
  years->addWidget(firstYearText_);
  years->addWidget(lastYearText_);
  grid->addLayout(years, 5, 3);
  originalTeamCheck_ = Check("OriginalTeamCheck", "Original Team", frame);
  ratingCheck_ = Check("OQSRatingCheck", "OQS Rating", frame);
  ageCheck_ = Check("AgeCheck", "Age", frame);
  warCheck_ = Check("WARCheck", "WAR", frame);
  salaryCheck_ = Check("SalaryCheck", "Value/Salary", frame);
  comboCheck_ = Check("ComboSearchCheck", "Combo Search", frame);
  openingCheck_ = Check("OpeningCheck", "Opening Screen", frame);
  const store::SetupRecord& setup = store::Setup();
  // The WAR and rating boxes are not set here; the constructor does that once the builders are
  // done.
  ageCheck_->setChecked(setup.DraftAge == 1);
  salaryCheck_->setChecked(setup.DraftValueSalary == 1);
  originalTeamCheck_->setChecked(setup.DraftOriginalTeam == 1);
  auto* checks = new QGridLayout;
  int at = 0;
  // Four boxes to a row: the sixth, at = 5, lands in row 1, column 1.
  for (QCheckBox* box : {originalTeamCheck_, ratingCheck_, ageCheck_, warCheck_, salaryCheck_, comboCheck_, openingCheck_}) {
    checks->addWidget(box, at / 4, at % 4);
    ++at;
  }
  grid->addLayout(checks, 6, 0, 1, 4);

  // Each list stores its index where it is kept and rebuilds the list.
  const auto logged = [this](QComboBox* list, std::uint8_t store::DraftLogRecord::*field) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, list, field] {
      store::League().DraftLog.*field = Index(list);
      store::WriteDraftLog();
      RefreshList();
    });
  };
  logged(batsList_, &store::DraftLogRecord::BatsFilter);
  logged(throwsList_, &store::DraftLogRecord::ThrowsFilter);
  logged(playerList_, &store::DraftLogRecord::PlayersFilter);
  logged(battingMin_, &store::DraftLogRecord::PaMinFilter);
  logged(pitchingMin_, &store::DraftLogRecord::IpMinFilter);
  logged(displayList_, &store::DraftLogRecord::DisplayFilter);
  // The maximum age belongs to the settings, not the draft log, so it has its own handler and its
  // own file to save.
  connect(ageMaxList_, &QComboBox::currentIndexChanged, this, [this] {
    store::Setup().DraftAgeMaxChoice = Index(ageMaxList_);
    store::SaveSetupFile();
    RefreshList();
  });
  for (QCheckBox* box : {originalTeamCheck_, ratingCheck_, ageCheck_, warCheck_, salaryCheck_}) {
    // clicked comes from the user alone; the setChecked calls in Form_Activate cause no rebuild.
    connect(box, &QCheckBox::clicked, this, [this] { RefreshList(); });
  }
  for (QLineEdit* box : {searchText_, abbrevText_}) {
    // Rebuilds the pool at each change of the text, so at each typed letter.
    connect(box, &QLineEdit::textChanged, this, [this] { RefreshList(); });
  }
  for (QLineEdit* box : {firstYearText_, lastYearText_}) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& typed) {
      const double year = store::Val(platform::FromQString(typed));
      // Waits for a plausible year: while 1995 is typed, 1, 19 and 199 are passed over and the
      // fourth digit rebuilds the list.
      if (year >= 1880 && year <= 2100) RefreshList();
    });
  }
  // The startup screen is one shared value. Unticking resets it to 0 only while it still names the
  // draft, so another screen's choice survives, and the file is saved only on a real change.
  connect(openingCheck_, &QCheckBox::clicked, this, [](bool checked) {
    std::uint8_t& choice = store::Setup().StartupScreenChoice;
    const std::uint8_t was = choice;
    if (checked) choice = kOpeningDraftScreen;
    if (!checked && choice == kOpeningDraftScreen) choice = 0;
    if (choice != was) store::SaveSetupFile();
  });
}

// Stacks the player, clock, draft kind and pause frames in `panel`. TeamOfRow turns the rows of
// the team lists into teams, so these lists must keep the order of teams_.
void BBDRAFT::BuildRightPanel(QWidget* panel, QVBoxLayout* left) {
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  playerFrame_ = new QGroupBox("Player", panel);
  playerFrame_->setObjectName("PlayerFrame");
  auto* player = new QGridLayout(playerFrame_);
  batsLabel_ = Label("BatsLabel", playerFrame_);
  throwsLabel_ = Label("ThrowsLabel", playerFrame_);
  ageLabel_ = Label("AgeLabel", playerFrame_);
  positionLabel_ = Label("PositionLabel", playerFrame_);
  viewCommand_ = Button("Command4", "View Player", playerFrame_);
  draftCommand_ = Button("DraftCommand", "Draft Player", playerFrame_);
  player->addWidget(batsLabel_, 0, 0);
  player->addWidget(throwsLabel_, 0, 1);
  player->addWidget(ageLabel_, 0, 2);
  player->addWidget(positionLabel_, 1, 0, 1, 3);
  player->addWidget(viewCommand_, 2, 0);
  player->addWidget(draftCommand_, 2, 1);
  column->addWidget(playerFrame_);
  connect(viewCommand_, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  // The command gets no window: it works on shared state, and the draft code reaches the window
  // through the DraftView methods.
  connect(draftCommand_, &QPushButton::clicked, this, [] { DraftPlayer(); });

  auto* clock = new QGroupBox("On The Clock", panel);
  auto* clockGrid = new QGridLayout(clock);
  teamList_ = List("TEAMList", {}, clock);
  // Shown while the index is -1, as Form_Activate leaves it when no team is chosen.
  teamList_->setPlaceholderText("Draft Team");
  pickLabel_ = Label("PickLabel", clock);
  teamLabel_ = Label("TeamLabel", clock);
  // A label paints no palette background by itself, and ShowTeamLabel gives this one a back
  // colour.
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  viewPicksList_ = List("ViewDraftPicksList", {}, clock);
  continueCommand_ = Button("ContinueCommand", "Continue Draft", clock);
  auto* suggest = Button("Command5", "Computer Suggest", clock);
  clockGrid->addWidget(teamList_, 0, 0);
  clockGrid->addWidget(pickLabel_, 0, 1);
  clockGrid->addWidget(teamLabel_, 1, 0, 1, 2);
  clockGrid->addWidget(new QLabel("View Picks>", clock), 2, 0, Qt::AlignRight);
  clockGrid->addWidget(viewPicksList_, 2, 1);
  clockGrid->addWidget(continueCommand_, 3, 0);
  clockGrid->addWidget(suggest, 3, 1);
  column->addWidget(clock);
  // activated reports the user's choice, even of the entry already shown, and stays silent when
  // Form_Activate sets the index.
  connect(teamList_, &QComboBox::activated, this, [this](int row) { TEAMList_Click(row); });
  connect(continueCommand_, &QPushButton::clicked, this, [] { ContinueDraft(); });
  connect(suggest, &QPushButton::clicked, this, [this] {
    // A suggestion is made for the team in DraftTeam, so without one the handler stops before the
    // selected player is touched.
    if (LeagueOps().DraftTeam == 0) {
      platform::Tell("You must specify a team!");
      return;
    }
    // The suggestion becomes the selected player, just as a click in the list would make it. If
    // the slot comes back as 0, DisplayPlayer leaves the frame as it is.
    LeagueOps().SelectedPlayerSlot = ComputerSuggestPlayer();
    DisplayPlayer();
  });
  connect(viewPicksList_, &QComboBox::activated, this, [this](int row) {
    const int team = TeamOfRow(row);
    if (team == 0) {
      platform::Tell("You must specify a team!");
      return;
    }
    // The choices are written before the report opens. "Draft Player" then stays off until
    // DraftOption_Click, Form_Activate or EnableDraftPlayer turns it on again.
    WriteDraftReport(DraftChoicesLines(team));
    draftCommand_->setEnabled(false);
    reports::StatReportXXX();
  });

  auto* kind = new QGroupBox("Draft Kind", panel);
  auto* kindRow = new QHBoxLayout(kind);
  const char* modes[] = {"Manual Draft", "Round-By-Round"};
  // Button k stands for DraftMode k + 1, so the captions must keep this order. Qt makes radio
  // buttons with the same parent exclude one another; the separate group boxes keep draft kind and
  // pause independent.
  for (int k = 0; k < 2; ++k) {
    auto* option = new QRadioButton(modes[k], kind);
    option->setObjectName(QString("DraftOption(%1)").arg(k + 1));
    kindRow->addWidget(option);
    connect(option, &QRadioButton::clicked, this, [this, k] { DraftOption_Click(k + 1); });
    draftOption_[static_cast<std::size_t>(k)] = option;
  }
  auto* managers = Button("Command3", "General Managers", kind);
  auto* order = Button("Command2", "Draft Grid", kind);
  kindRow->addWidget(managers);
  kindRow->addWidget(order);
  column->addWidget(kind);
  // The second argument asks for the log to be read again afterwards: not for the managers, but
  // for the draft grid.
  connect(managers, &QPushButton::clicked, this, [this] { OpenModal(OpenBBDRAFTGENERALMANAGERS, false); });
  connect(order, &QPushButton::clicked, this, [this] { OpenModal(OpenBBDRAFTORDER, true); });

  auto* pause = new QGroupBox("Pause", panel);
  auto* pauseRow = new QHBoxLayout(pause);
  const char* pauses[] = {"After Each Pick", "After Each Round", "After Draft"};
  // The choice, 1 to 3, is kept in memory here and reaches the file with the next WriteDraftLog,
  // at the latest on "Exit".
  for (int k = 0; k < 3; ++k) {
    auto* option = new QRadioButton(pauses[k], pause);
    option->setObjectName(QString("PauseOption(%1)").arg(k + 1));
    pauseRow->addWidget(option);
    connect(option, &QRadioButton::clicked, this,
            [k] { store::League().DraftLog.PauseMode = static_cast<std::uint8_t>(k + 1); });
    pauseOption_[static_cast<std::size_t>(k)] = option;
  }
  column->addWidget(pause);

  // Its parent is the window, not the panel, because it goes into the left column below the
  // filter.
  auto* snapshot = new QGroupBox("Team Snapshot", this);
  auto* snapshotColumn = new QVBoxLayout(snapshot);
  viewTeamList_ = List("ViewTeamList", {}, snapshot);
  rosterList_ = new QListWidget(snapshot);
  rosterList_->setObjectName("RosterList");
  // A fixed-width font keeps text that is aligned with spaces in columns.
  rosterList_->setFont(QFont("Monospace"));
  rosterList_->setMaximumHeight(120);
  snapshotColumn->addWidget(viewTeamList_);
  snapshotColumn->addWidget(rosterList_);
  left->addWidget(snapshot);
  connect(viewTeamList_, &QComboBox::activated, this, [this](int row) {
    const int team = TeamOfRow(row);
    // Without a valid team the roster shown before stays; otherwise it is cleared first, so that
    // rosters do not pile up.
    if (team == 0) return;
    rosterList_->clear();
    for (const std::string& line : TeamSnapshotLines(team)) rosterList_->addItem(platform::ToQString(line));
  });
}

// Must run after the constructor has set the window's layout: a plain QWidget has no menu bar of
// its own, and the layout reserves the room for it.
void BBDRAFT::BuildMenus() {
  auto* bar = new QMenuBar(this);
  // `handler` is generic, so each entry can pass its own lambda; the window is the context, which
  // ends the connection with it.
  const auto entry = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  QMenu* tools = bar->addMenu("Tools");
  entry(tools, "DELETEPARTIALPLAYERSMENU", "Delete Partial Players", [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool deleted = DeletePartialPlayers();
    // Restored before RefreshList, which sets and restores a wait cursor itself. The pool is
    // rebuilt only if something was deleted.
    QApplication::restoreOverrideCursor();
    if (deleted) RefreshList();
  });
  entry(tools, "SetDraftEligibilityMenu", "Set Draft Eligibility", [this] {
    OpenBBDraftEligibility();
    // Rebuilt whatever happened in the dialog, since no result is looked at.
    RefreshList();
  });
  entry(tools, "DeleteAllFreeAgentsMenu", "Delete ALL Free Agents", [this] {
    if (DeleteAllFreeAgents()) RefreshList();
  });
  QMenu* player = bar->addMenu("Player");
  entry(player, "DRAFTPLAYER", "Draft", [this] {
    // The menu entry itself is never disabled, so it follows the button's state; otherwise it
    // would allow a pick while "Draft Player" is off.
    if (draftCommand_->isEnabled()) {
      DraftPlayer();
    } else {
      Beep();
    }
  });
  entry(player, "VIEWPLAYER", "View", [this] {
    if (viewCommand_->isEnabled()) ViewPlayer();
  });
  entry(player, "DELETEPLAYER", "Delete", [this] {
    // Works on the player last selected by a click or a suggestion, and rebuilds the list only
    // when the deletion reports true.
    if (DeletePoolPlayer(LeagueOps().SelectedPlayerSlot)) RefreshList();
  });
  layout()->setMenuBar(bar);
}

}  // namespace zephra::teams
