/*
 * Lets the user browse and edit the averages of one league in one season; EraFormLeague and
 * EraFormSeason name the record on show. Picking a year runs ChooseSeason, picking a league sets
 * EraFormLeague, and both end in DisplayLeague, which fills the boxes from the shared era table.
 * Typing goes straight back into that table in memory, so Save just writes the table out, and
 * answering No in Cancel loads it again to drop the edits. EraFormFilling tells text set by code
 * from text typed by the user.
 */
#include "teams/windows/parks/era_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_error.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "teams/parks/era_edits.h"
#include "teams/windows/parks/park_openers.h"

namespace zephra::teams {

namespace {

constexpr char kInvalid[] = "Invalid Data!";
// Era data moves the results of every game: both questions ask under the stop icon.
constexpr platform::DialogIcon kWarning = platform::DialogIcon::Critical;

// Gives a reference into the shared table, not a copy: a write through it is an edit that the next
// Save stores.
store::EraRecord& Row(int league, int season) { return store::EraTable(league, season); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BBERAFORM::BBERAFORM() {
  setObjectName("BBERAFORM");
  setWindowTitle("Era Data");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* years = new QVBoxLayout;
  years->addWidget(new QLabel("Year", this));
  yearList_ = new QListWidget(this);
  yearList_->setObjectName("YearList");
  yearList_->setMaximumWidth(90);
  years->addWidget(yearList_);
  top->addLayout(years);
  auto* leagues = new QVBoxLayout;
  leagues->addWidget(new QLabel("League", this));
  leagueList_ = new QListWidget(this);
  leagueList_->setObjectName("LeagueList");
  leagueList_->setMinimumWidth(220);
  leagues->addWidget(leagueList_);
  top->addLayout(leagues);

  eraFrame_ = new QGroupBox(this);
  eraFrame_->setObjectName("EraFrame");
  auto* grid = new QGridLayout(eraFrame_);
  grid->addWidget(new QLabel("Era Name", eraFrame_), 0, 0);
  leagueName_ = new QLineEdit(eraFrame_);
  leagueName_->setObjectName("LeagueNameText");
  leagueName_->setMaxLength(30);
  grid->addWidget(leagueName_, 0, 1, 1, 3);
  grid->addWidget(new QLabel(" Per 1000 AB ", eraFrame_), 1, 1);
  for (int box = 0; box < kEraBoxes; ++box) {
    data_[box] = new QLineEdit(eraFrame_);
    data_[box]->setObjectName(platform::ControlName("DataText", box));
    data_[box]->setMaximumWidth(70);
    auto* label = new QLabel(EraBoxLabel(box), eraFrame_);
    label->setObjectName(platform::ControlName("DataLabel", box));
    // The rates per 1000 at-bats in the first column, the games and the
    // run rates in the second.
    const int row = box < 12 ? box + 2 : box - 10;
    // Boxes 0 to 11 fill rows 2 to 13 on the left; box 12 starts again at row 2 on the right (12 -
    // 10), and box 14 ends in row 4. Row 14 is therefore free for the summary.
    const int column = box < 12 ? 0 : 2;
    grid->addWidget(label, row, column);
    grid->addWidget(data_[box], row, column + 1);
    // The box number is captured by value, because the loop variable is gone by the time the
    // signal arrives.
    connect(data_[box], &QLineEdit::textChanged, this, [this, box] { EditBox(box); });
  }
  summary_ = new QLabel(eraFrame_);
  summary_->setObjectName("SummaryLabel");
  grid->addWidget(summary_, 14, 0, 1, 4);
  // A larger window leaves the boxes together, the room below and beside them.
  grid->setRowStretch(15, 1);
  grid->setColumnStretch(4, 1);
  top->addWidget(eraFrame_, 1);
  layout->addLayout(top, 1);

  location_ = new QLabel(this);
  location_->setObjectName("Label13");
  layout->addWidget(location_);
  auto* note = new QLabel(
      "Note: The Era Data form lists era data for every season since 1876. To choose an era for your league go to "
      "organize/rules.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* save = Button(this, "SAVE", "&Save");
  auto* cancel = Button(this, "CANCEL", "&Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(yearList_, &QListWidget::currentRowChanged, this, [this](int row) { ChooseSeason(row); });
  // Row -1 means that no entry is current and must not become league 0; leagues count from 1, so
  // row 0 is league 1.
  connect(leagueList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    EraFormLeague = row + 1;
    DisplayLeague();
  });
  // Stores the name at each keystroke. The entry in the league list keeps its old text until
  // ChooseSeason fills the list again.
  connect(leagueName_, &QLineEdit::textChanged, this, [this] {
    if (!EraFormFilling) Row(EraFormLeague, EraFormSeason).EraName.Set(platform::FromQString(leagueName_->text()));
  });
  // Save runs after a Yes, and the window hides after a successful write; a failed one leaves it
  // open with the edits still in memory.
  connect(save, &QPushButton::clicked, this, [this] {
    if (platform::Ask("All changes will be saved...are you sure?", "Save changes?", kWarning) && Save()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  resize(760, 560);
}

void BBERAFORM::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// Runs at each showing, so the window starts again at league 1 of the season before the edition
// year, whatever was on show when it was last hidden.
void BBERAFORM::Form_Activate() {
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  location_->setText(platform::ToQString("Era File Location:" + store::Folders().ProgramFolder.string()));
  {
    // Clearing and filling the lists must not run the row handlers on half-filled lists. The
    // blockers end with this scope, because the setCurrentRow calls below have to emit.
    const QSignalBlocker years(yearList_);
    const QSignalBlocker leagues(leagueList_);
    yearList_->clear();
    for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
      yearList_->addItem(QString::number(season));
    }
    leagueList_->clear();
    // Placeholders that give the list its rows; the names come in when the year is selected below
    // and ChooseSeason runs.
    for (int league = 1; league <= store::kEraLeagues; ++league) leagueList_->addItem("NoName");
  }
  EraFormSeason = store::EditionYear - 1;
  EraFormLeague = 1;
  DisplayLeague();
  leagueList_->setCurrentRow(0);
  // The row is the distance from the first season, so the first season is row 0. The blocked clear
  // left no current row, so this emits and leads to ChooseSeason.
  yearList_->setCurrentRow(EraFormSeason - store::kFirstEraSeason);
}

void BBERAFORM::ChooseSeason(int row) {
  if (row < 0) return;
  EraFormSeason = store::kFirstEraSeason + row;
  // Read before the list is cleared, since clearing loses the current row. With nothing selected
  // (-1) the first league is taken.
  const int kept = std::max(leagueList_->currentRow(), 0);
  {
    const QSignalBlocker blocker(leagueList_);
    leagueList_->clear();
    for (int league = 1; league <= store::kEraLeagues; ++league) {
      // Untrimmed, but an unnamed league's zero bytes shown as blanks.
      leagueList_->addItem(platform::ToQString(Row(league, EraFormSeason).EraName.Padded()));
    }
  }
  // The blocker is gone here, so this may already run DisplayLeague through the row handler; the
  // explicit call below fills the boxes even when no signal comes.
  leagueList_->setCurrentRow(kept);
  EraFormLeague = kept + 1;
  DisplayLeague();
}

void BBERAFORM::DisplayLeague() {
  store::EraRecord& era = Row(EraFormLeague, EraFormSeason);
  const QListWidgetItem* entry = leagueList_->item(EraFormLeague - 1);
  // The caption takes the name from the list entry, or an empty one when the list has no such row.
  const std::string listed = entry == nullptr ? "" : platform::FromQString(entry->text());
  eraFrame_->setTitle(platform::ToQString(EraFrameCaption(EraFormSeason, listed, EraFormLeague)));
  // setText emits textChanged just as typing does. Without the flag, each box filled here would be
  // sent back through the edit handlers into the record.
  EraFormFilling = true;
  leagueName_->setText(platform::ToQString(era.EraName.Str()));
  for (int box = 0; box < kEraBoxes; ++box) data_[box]->setText(platform::ToQString(EraBoxText(era, box)));
  summary_->setText(platform::ToQString(EraSummary(era)));
  EraFormFilling = false;
}

// Runs at each change of a box's text. EditEraBox decides whether the text is stored; of the
// refused results, OutOfRange alone puts the old value back, while the others leave the typed text
// for the user to finish.
void BBERAFORM::EditBox(int box) {
  if (EraFormFilling) return;
  store::EraRecord& era = Row(EraFormLeague, EraFormSeason);
  const EraEdit result = EditEraBox(era, box, platform::FromQString(data_[box]->text()));
  if (result == EraEdit::Stored) return;
  platform::Tell(kInvalid, kInvalid);
  if (result != EraEdit::OutOfRange) return;
  // The value stays as stored, and the box shows it again.
  EraFormFilling = true;
  // Setting the text would call this method again for the same box; the flag makes that inner call
  // return at once.
  data_[box]->setText(platform::ToQString(EraBoxText(era, box)));
  EraFormFilling = false;
}

// Reports a file error itself and turns it into false, so both callers need only decide whether to
// hide.
bool BBERAFORM::Save() {
  try {
    store::SaveEraTable();
  } catch (const store::FileError& error) {
    platform::Tell(error.what(), "File error!");
    return false;
  }
  return true;
}

// Yes saves and hides, but a failed write keeps the window open. No loads the table again, because
// the edits are already in it and hiding alone would leave them there.
void BBERAFORM::Cancel() {
  if (platform::Ask("Save changes?", "Save changes?", kWarning)) {
    if (Save()) hide();
    return;
  }
  store::LoadEraTable();
  hide();
}

// Built on the first call, since a QWidget needs a running QApplication, then kept and reused;
// showEvent sets its contents afresh each time.
void OpenBBERAFORM() {
  static BBERAFORM* window = nullptr;
  if (window == nullptr) window = new BBERAFORM();
  platform::RunModal(window);
}

}  // namespace zephra::teams
