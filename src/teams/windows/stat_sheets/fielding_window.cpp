/*
 * Edits the listed players' fielding one position at a time, with position_ telling which position
 * the grid holds. Loading and saving both pass position_, so it must change after the old grid is
 * saved and before the new one is built. ChoosePosition keeps that order, and a change of position
 * therefore saves without asking.
 */
#include "teams/windows/stat_sheets/fielding_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "teams/stat_sheets/fielding_sheet.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

namespace {

// Positions count from 1 and this array from 0, so position i takes caption i - 1; there must be a
// caption for each position up to kOutfieldTotals.
constexpr const char* kOptionCaptions[] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                                           "Shortstop", "Left Field", "Center Field", "Right Field", "Outfield Totals"};

}  // namespace

BBEDITFIELDING::BBEDITFIELDING()
    : SheetWindow({"BBEDITFIELDING", "Edit Fielding", nullptr, "SAVECommand", "&Save", true}) {
  Tools()->setTitle("Tools");
  Tools()->menuAction()->setObjectName("ToolsMenu");
  positionLabel_ = new QLabel(this);
  positionLabel_->setObjectName("FIELDINGLabel");
  QFont font = positionLabel_->font();
  font.setBold(true);
  positionLabel_->setFont(font);
  Column()->addWidget(positionLabel_);
  auto* frame = new QGroupBox("Edit Position", this);
  auto* options = new QGridLayout(frame);
  for (int i = 1; i <= kOutfieldTotals; ++i) {
    auto* option = new QRadioButton(kOptionCaptions[i - 1], frame);
    // CheckShownPosition finds the buttons by this name, so both places must build it alike.
    option->setObjectName(QString("Option(%1)").arg(i));
    // Five buttons to a row: position 7 goes to row 6 / 5 = 1, column 6 % 5 = 1.
    options->addWidget(option, (i - 1) / 5, (i - 1) % 5);
    connect(option, &QRadioButton::clicked, this, [this, i] { ChoosePosition(i); });
  }
  Column()->addWidget(frame);
  connect(SaveButton(), &QPushButton::clicked, this, [this] {
    HideText1();
    SaveStats();
    hide();
  });
  connect(ToolsEntry("Clear Spreadsheet", "ClearSpreadsheetMenu"), &QAction::triggered, this,
          [this] { ClearSpreadsheet(1, Grid().Columns() - 1, false); });
  connect(ToolsEntry("Clear All Fielding Statistics", "ClearAllFieldingStatisticsMenu"), &QAction::triggered, this,
          [this] {
            if (!platform::Ask("Clear All Stats?", "Clear All Stats", platform::DialogIcon::Critical)) return;
            QApplication::beep();
            if (!platform::Ask("Are you sure..clear all fielding stats?", "Clear All Fielding Stats?",
                               platform::DialogIcon::Critical)) {
              return;
            }
            ClearAllFielding(Side(), SheetEditing().EditStatSet);
            // The clear works on the players' records, not on the grid, so the grid is rebuilt;
            // otherwise the next save would write the old numbers back.
            DisplayRoster();
          });
}

void BBEDITFIELDING::DisplayRoster() {
  ShowGrid(FieldingGrid(Side(), ListedSlots(), SheetEditing().EditStatSet, position_));
}

void BBEDITFIELDING::SaveStats() { SaveFielding(Grid(), SheetEditing().EditStatSet, position_); }

void BBEDITFIELDING::ChoosePosition(int position) {
  // Runs while position_ still names the old position, so the edits are stored where they belong.
  SaveStats();
  if (position == kOutfieldTotals &&
      !platform::Ask("Entering outfield totals will alter Left,Center and Right Field totals.",
                     "Enter Outfield Totals?", platform::DialogIcon::Critical)) {
    // On refusal position_ is unchanged, but the click has already checked the outfield button, so
    // the check mark is put back to match the grid.
    DisplayRoster();
    CheckShownPosition();
    return;
  }
  position_ = position;
  positionLabel_->setText(platform::ToQString(FieldingPositionName(position)));
  DisplayRoster();
  HideText1();
}

// The option buttons show the position the grid holds.
void BBEDITFIELDING::CheckShownPosition() {
  for (int i = 1; i <= kOutfieldTotals; ++i) {
    auto* option = findChild<QRadioButton*>(QString("Option(%1)").arg(i));
    // Qt does not let the checked button of an exclusive group be unchecked directly. With
    // exclusivity off each button takes its own state, and with position_ 0 none remains checked.
    option->setAutoExclusive(false);
    option->setChecked(i == position_);
    option->setAutoExclusive(true);
  }
}

}  // namespace zephra::teams
