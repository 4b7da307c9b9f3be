/*
 * Builds two dialogs for hand-entered games. The edits dialog keeps no counts of its own: a step
 * button calls the engine, which changes the running game, and the numbers are then read back from
 * it. What a step acts on is held in `side_`, `position_` and `pitcher_`; `ShowSide` resets the
 * last two for the side shown and ends by redrawing both groups of numbers. The runner buttons do
 * not depend on the side: they ask first, then change the bases, redraw the game screen and
 * relabel themselves. The play result dialog only lays out its controls and clears its pending
 * text on Cancel.
 */
#include "gamescreen/windows/manual_entry_edits.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "engine/manual_entry/entry_edits.h"
#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

using engine::EditRow;

constexpr const char* kNote =
    "Dropdown fielding totals, batter runs, RBI, pitching IP, R, ER, IO ... runs must match opponent, RBI <= runs, etc. "
    "IP= tptal innings!";

// Gives "Last,First" with no space after the comma, or empty text when the slot has no player
// record.
std::string Name(int side, int slot) {
  const store::PlayerRecord* p = game::PlayerAt(side, slot);
  if (p == nullptr) return {};
  return std::string(game::TrimmedText(p->LastName.Raw())) + "," + std::string(game::TrimmedText(p->FirstName.Raw()));
}

std::string Abbreviation(int side) {
  return std::string(game::TrimmedText(store::Teams(store::Sides().SideTeam[side]).Abbreviation.Raw()));
}

}  // namespace

BBManualEntryEdits::BBManualEntryEdits(QWidget* parent) : QDialog(parent) {
  setObjectName("BBManualEntryEdits");
  setWindowTitle("Manual Entry Edits");
  setModal(true);
  // Opens on the side at bat. Any value other than 1 or 2 falls back to side 1, because `side_`
  // goes straight into tables that count sides from 1.
  side_ = game::Game().Counts.BattingSide >= 1 && game::Game().Counts.BattingSide <= 2 ? game::Game().Counts.BattingSide : 1;
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  team_ = new QLabel(this);
  team_->setObjectName("TeamLabel");
  team_->setAutoFillBackground(true);
  swap_ = new QPushButton(this);
  swap_->setObjectName("TeamSwapCommand");
  top->addWidget(team_, 1);
  top->addWidget(swap_);
  layout->addLayout(top);

  auto* middle = new QHBoxLayout;
  auto* lineupFrame = new QGroupBox("Lineup", this);
  lineup_ = new QListWidget(lineupFrame);
  lineup_->setObjectName("LineupList");
  (new QVBoxLayout(lineupFrame))->addWidget(lineup_);
  middle->addWidget(lineupFrame, 2);
  auto* grid = new QGridLayout;
  const std::pair<int, const char*> rows[] = {{0, "PO"}, {1, "Ast"}, {2, "E"}, {3, "DP"}, {4, "TP"}, {5, "RBI"}, {11, "ER"}, {12, "R"}};
  int line = 0;
  for (const auto& [row, caption] : rows) {
    auto* header = new QLabel(caption, this);
    header->setObjectName(platform::ControlName("StatHeader", row));
    counts_[row] = new QLabel("0", this);
    counts_[row]->setObjectName(platform::ControlName("StatsLabel", row));
    minus_[row] = new QPushButton("-", this);
    minus_[row]->setObjectName(platform::ControlName("MinusCommand", row));
    plus_[row] = new QPushButton("+", this);
    plus_[row]->setObjectName(platform::ControlName("PlusCommand", row));
    grid->addWidget(header, line, 0);
    grid->addWidget(counts_[row], line, 1);
    grid->addWidget(minus_[row], line, 2);
    grid->addWidget(plus_[row], line, 3);
    // `r = row` makes a copy because `row` is a structured binding, which C++17 does not let a
    // lambda capture by its plain name.
    connect(minus_[row], &QPushButton::clicked, this, [this, r = row] { Step(r, -1); });
    connect(plus_[row], &QPushButton::clicked, this, [this, r = row] { Step(r, 1); });
    ++line;
  }
  middle->addLayout(grid, 1);
  auto* pitcherFrame = new QGroupBox("Pitchers", this);
  pitchers_ = new QListWidget(pitcherFrame);
  pitchers_->setObjectName("PitcherList");
  (new QVBoxLayout(pitcherFrame))->addWidget(pitchers_);
  middle->addWidget(pitcherFrame, 2);
  layout->addLayout(middle);

  auto* bases = new QHBoxLayout;
  auto* advance = new QGroupBox("Advance Base Runners", this);
  auto* remove = new QGroupBox("Delete Base Runners", this);
  auto* advanceLayout = new QVBoxLayout(advance);
  auto* removeLayout = new QVBoxLayout(remove);
  for (int base = 1; base <= 3; ++base) {
    move_[base] = new QPushButton(advance);
    move_[base]->setObjectName(platform::ControlName("AdvanceBaseRunnerCommand", base));
    advanceLayout->addWidget(move_[base]);
    delete_[base] = new QPushButton(remove);
    // The delete buttons share the advance buttons' control name, so they are told apart by index:
    // 1 to 3 advance, 11 to 13 delete.
    delete_[base]->setObjectName(platform::ControlName("AdvanceBaseRunnerCommand", base + 10));
    removeLayout->addWidget(delete_[base]);
    connect(move_[base], &QPushButton::clicked, this, [this, base] { MoveRunner(base); });
    connect(delete_[base], &QPushButton::clicked, this, [this, base] { DeleteRunner(base); });
  }
  bases->addWidget(advance);
  bases->addWidget(remove);
  layout->addLayout(bases);
  auto* note = new QLabel(kNote, this);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* done = new QPushButton("Save", this);
  done->setObjectName("DoneCommand");
  layout->addWidget(done);

  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(swap_, &QPushButton::clicked, this, [this] {
    side_ = side_ == 1 ? 2 : 1;
    ShowSide();
  });
  // Qt reports row -1 when the list has no current row; that is ignored and keeps the last
  // position. Rows count from 0 and fielding positions from 1, so row 5 is position 6.
  connect(lineup_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    position_ = row + 1;
    ShowFielder();
  });
  // The list holds the pitchers in the order of the game's used table, so row 0 is entry 1. What
  // is kept is the roster slot found there, not the row.
  connect(pitchers_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    pitcher_ = game::Game().PitchersUsed(side_, row + 1);
    ShowPitcher();
  });
  // The runners are shown once here and again only after a runner button acts, since swapping
  // sides does not touch them. `ShowSide` needs the lists, labels and buttons above to exist
  // already.
  ShowRunners();
  ShowSide();
}

// Escape and the close box both reach `reject` in a QDialog. The base version is deliberately not
// called, so the dialog stays open and `accept`, through Save, is the way out.
void BBManualEntryEdits::reject() { QApplication::beep(); }

void BBManualEntryEdits::ShowSide() {
  const game::GameState& g = game::Game();
  swap_->setText(platform::ToQString(Abbreviation(1) + "/" + Abbreviation(2)));
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side_]);
  team_->setText(platform::ToQString(game::TrimmedText(team.City.Raw())));
  team_->setStyleSheet("color: " + platform::ToQColor(team.HomeForeColor).name() +
                       "; background-color: " + platform::ToQColor(team.HomeBackColor).name() + ";");
  // No fielder is chosen after a side change: the six fielder rows read 0 and their buttons beep
  // until a lineup row is picked.
  position_ = 0;
  // Clearing and refilling would otherwise fire `currentRowChanged` while the list is half built.
  // With the signals blocked the handler does not run, so `pitcher_` has to be set by hand below.
  const QSignalBlocker blockPitchers(pitchers_);
  pitchers_->clear();
  // The clamp keeps the loop within entries 1 to 30 whatever count the game holds.
  const int used = std::clamp(g.PitchersUsedCount[side_], 0, 30);
  for (int n = 1; n <= used; ++n) pitchers_->addItem(platform::ToQString(Name(side_, g.PitchersUsed(side_, n))));
  // The latest pitcher is chosen to begin with: with 3 used, entry 3 is taken and row 2 is marked.
  // With none used `pitcher_` is 0 and the row is -1, which marks nothing.
  pitcher_ = used > 0 ? g.PitchersUsed(side_, used) : 0;
  pitchers_->setCurrentRow(used - 1);
  const QSignalBlocker blockLineup(lineup_);
  lineup_->clear();
  for (int position = 1; position <= 9; ++position) {
    // A position with nobody in it holds slot 0 and still gets a line, of 60 dashes, so that row
    // and position stay in step for the click handler.
    const int slot = g.Counts.Fielders(side_, position);
    const std::string abbreviation = narration::Names().PositionAbbreviations[position];
    lineup_->addItem(platform::ToQString(" " + abbreviation + " " + (slot != 0 ? Name(side_, slot) : std::string(60, '-'))));
  }
  ShowFielder();
  ShowPitcher();
}

// Fills rows 0 to 5, the counts that belong to a fielding position. With no position chosen the
// engine is not asked and 0 is shown.
void BBManualEntryEdits::ShowFielder() {
  for (int row = 0; row <= 5; ++row) {
    const int count = position_ == 0 ? 0 : engine::FielderEditCount(side_, position_, static_cast<EditRow>(row));
    counts_[row]->setText(QString::number(count));
  }
}

// Fills rows 11 and 12 for the chosen pitcher. Their step buttons go grey when the slot is 0,
// unlike the fielder rows, whose buttons stay enabled and are refused in `Step`.
void BBManualEntryEdits::ShowPitcher() {
  for (int row : {11, 12}) {
    counts_[row]->setText(QString::number(engine::PitcherEditCount(side_, pitcher_, static_cast<EditRow>(row))));
    minus_[row]->setEnabled(pitcher_ != 0);
    plus_[row]->setEnabled(pitcher_ != 0);
  }
}

// Row 11 and above change the pitcher, lower rows the fielder: row 5 with +1 asks for one more RBI
// for the chosen position, row 12 with -1 for one run less against the pitcher. The `position_`
// test comes first so that the engine is not called with position 0. A refused step beeps, and the
// numbers are read back either way.
void BBManualEntryEdits::Step(int row, int delta) {
  const EditRow r = static_cast<EditRow>(row);
  const bool done = row >= 11 ? engine::StepPitcherCount(side_, pitcher_, r, delta)
                              : position_ != 0 && engine::StepFielderCount(side_, position_, r, delta);
  if (!done) QApplication::beep();
  ShowFielder();
  ShowPitcher();
}

// Captions and enabled states are all taken afresh from the game, for the three bases together,
// because moving one runner can alter more than the base he left. Deleting needs a runner on the
// base; whether a move is allowed is the engine's decision.
void BBManualEntryEdits::ShowRunners() {
  for (int base = 1; base <= 3; ++base) {
    move_[base]->setText(platform::ToQString(engine::MoveRunnerCaption(base)));
    move_[base]->setEnabled(engine::MoveRunnerAllowed(base));
    delete_[base]->setText(platform::ToQString(engine::DeleteRunnerCaption(base)));
    delete_[base]->setEnabled(game::Game().Counts.RunnerOnBase[base] != 0);
  }
}

// Nothing changes unless the question is answered yes. The engine moves the runner first, so that
// both the game screen and these buttons are redrawn from the new bases.
void BBManualEntryEdits::MoveRunner(int base) {
  if (!platform::CurrentDialogs().AskYesNo(engine::MoveRunnerQuestion(base), engine::MoveRunnerTitle(base))) return;
  engine::MoveRunnerOn(base);
  game::CurrentGameView().RefreshGameScreen();
  ShowRunners();
}

void BBManualEntryEdits::DeleteRunner(int base) {
  const std::string question = engine::DeleteRunnerCaption(base) + "?";
  if (!platform::CurrentDialogs().AskYesNo(question, "Delete Base Runner")) return;
  // The `engine::` prefix is essential: a bare `DeleteRunner(base)` would name this very method
  // and call itself without end.
  engine::DeleteRunner(base);
  game::CurrentGameView().RefreshGameScreen();
  ShowRunners();
}

BBManualPlayresultEntry::BBManualPlayresultEntry(QWidget* parent) : QDialog(parent) {
  setObjectName("BBManualPlayresultEntry");
  setWindowTitle("Play Result Entry");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QHBoxLayout;
  for (const char* caption : {"Outs", "BaseSit"}) {
    boxes->addWidget(new QLabel(caption, this));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(caption);
    boxes->addWidget(edit);
  }
  layout->addLayout(boxes);
  auto* result = new QGroupBox("Play Result", this);
  auto* resultLayout = new QGridLayout(result);
  const char* outCaptions[] = {"K", "GB", ""};
  for (int i = 0; i <= 2; ++i) {
    resultLayout->addWidget(new QLabel(outCaptions[i], result), 0, i);
    auto* list = new QListWidget(result);
    list->setObjectName(platform::ControlName("OutList", i));
    resultLayout->addWidget(list, 1, i);
  }
  // Hit lists are numbered 1 to 4 but grid columns start at 0, hence `i - 1`; the out lists above
  // count from 0 and need no shift.
  for (int i = 1; i <= 4; ++i) {
    resultLayout->addWidget(new QLabel(i == 1 ? "1B" : "", result), 2, i - 1);
    auto* list = new QListWidget(result);
    list->setObjectName(platform::ControlName("HitList", i));
    resultLayout->addWidget(list, 3, i - 1);
  }
  layout->addWidget(result);
  auto* optional = new QGroupBox("Optional", this);
  auto* optionalLayout = new QHBoxLayout(optional);
  for (const char* caption : {"Hit Type", "Ground Ball Type", "Fly Ball Depth"}) optionalLayout->addWidget(new QLabel(caption, optional));
  layout->addWidget(optional);
  auto* buttons = new QHBoxLayout;
  auto* play = new QPushButton("Play", this);
  play->setObjectName("PlayCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(play);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The pending text is emptied before the window goes, so `PendingResult` returns empty text
  // after a cancel.
  connect(cancel, &QPushButton::clicked, this, [this] {
    pending_.clear();
    hide();
  });
}

// The dialog lives on the stack. That works because `exec` returns only once it has closed, and
// the caller can then read the edited game at once.
void ShowManualEntryEdits(QWidget* parent) {
  BBManualEntryEdits edits(parent);
  edits.exec();
}

void OpenBBManualPlayresultEntry() {
  BBManualPlayresultEntry window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
