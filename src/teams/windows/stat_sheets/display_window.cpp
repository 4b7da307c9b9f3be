/*
 * Shows the listed players and edits two display flags of one current player, kept as slot_. A
 * click on a row turns the row into a roster slot and loads that player's flags into the check
 * boxes; a click on a check box writes both flags straight back to the record. There is no cancel
 * step, since changes are stored as they are made.
 */
#include "teams/windows/stat_sheets/display_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/stat_sheets/stat_set_choice.h"

namespace zephra::teams {

namespace {

// Hands out a reference, so an assignment in StoreFlags lands in the stored record itself.
store::PlayerRecord& Current(int slot) { return store::Sides().SidePlayers(store::Cursor().CurrentSide, slot); }

}  // namespace

BBEDITDISPLAY::BBEDITDISPLAY() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBEDITDISPLAY");
  setWindowTitle("Edit Display Selections");
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("PLAYERLIST");
  layout->addWidget(list_, 1);
  batters_ = new QCheckBox("Display With &Batters", this);
  batters_->setObjectName("BATTERCheck");
  pitchers_ = new QCheckBox("Display With &Pitchers", this);
  pitchers_->setObjectName("PITCHERCheck");
  layout->addWidget(batters_);
  layout->addWidget(pitchers_);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const std::vector<int>& listed = RosterScreen().ListSlotMap;
    // List rows and ListSlotMap run in parallel, so row 2 means the slot in listed[2]. The range
    // check covers a map that has become shorter since the list was filled.
    const int row = list_->row(item);
    if (row < 0 || row >= static_cast<int>(listed.size())) return;
    slot_ = listed[static_cast<std::size_t>(row)];
    ShowFlags();
  });
  // Uses clicked, which setChecked does not emit, so ShowFlags can load a player's flags without
  // triggering a store.
  connect(batters_, &QCheckBox::clicked, this, [this] { StoreFlags(); });
  connect(pitchers_, &QCheckBox::clicked, this, [this] { StoreFlags(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    StoreFlags();
    hide();
  });
  resize(320, 420);
}

void BBEDITDISPLAY::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const std::vector<int>& listed = RosterScreen().ListSlotMap;
  list_->clear();
  for (const std::string& entry : DisplayListEntries(store::Cursor().CurrentSide, listed)) {
    list_->addItem(platform::ToQString(entry));
  }
  list_->setCurrentRow(-1);
  list_->clearSelection();
  // No row is highlighted after opening, yet the first listed player is already current and the
  // check boxes act on that record.
  slot_ = listed.empty() ? 0 : listed.front();
  ShowFlags();
}

void BBEDITDISPLAY::ShowFlags() {
  if (slot_ == 0) return;
  const store::PlayerRecord& p = Current(slot_);
  // Any value other than 1 shows as unchecked, and the next StoreFlags writes it back as 0.
  batters_->setChecked(p.DisplayWithBatters == 1);
  pitchers_->setChecked(p.DisplayWithPitchers == 1);
}

void BBEDITDISPLAY::StoreFlags() {
  if (slot_ == 0) return;
  store::PlayerRecord& p = Current(slot_);
  p.DisplayWithBatters = batters_->isChecked() ? 1 : 0;
  p.DisplayWithPitchers = pitchers_->isChecked() ? 1 : 0;
}

}  // namespace zephra::teams
