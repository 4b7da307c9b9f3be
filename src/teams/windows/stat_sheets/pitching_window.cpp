/*
 * Edits one pitching stat set in the sheet grid, with menu entries that run estimates on it.
 * Saving can be stopped by a check, in which case SaveStats shows the message and leaves stopped_
 * set for the save button's handler to read.
 */
#include "teams/windows/stat_sheets/pitching_window.h"

#include <QAction>
#include <QPushButton>

#include "platform/dialogs.h"
#include "teams/stat_sheets/pitching_estimators.h"
#include "teams/stat_sheets/pitching_sheet.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

namespace {

struct EstimateEntry {
  const char* Caption;
  const char* Name;
  PitchingEstimate Which;
};
// Each row becomes one Tools entry, so a further estimate needs a row here and a PitchingEstimate
// value.
constexpr EstimateEntry kEstimateEntries[] = {
    {"&Estimate Doubles and Triples", "ESTIMATEDOUBLESTRIPLES", PitchingEstimate::DoublesTriples},
    {"Estimate &Batters Faced", "ESTIMATEBATTERSFACED", PitchingEstimate::BattersFaced},
    {"Estimate &At Bats Against", "ESTIMATEATBATSAGAINST", PitchingEstimate::AtBatsAgainst},
};

}  // namespace

BBEDITPITCHING::BBEDITPITCHING()
    : SheetWindow({"BBEDITPITCHING", "Edit Pitching", "Edit Pitching", "SAVECommand", "&Save", true}) {
  connect(SaveButton(), &QPushButton::clicked, this, [this] {
    HideText1();
    SaveStats();
    // Reads the result of the save just made and resets it in one step; after a stop the window
    // stays open with the grid for correction.
    if (!std::exchange(stopped_, false)) hide();
  });
  connect(ToolsEntry("&Clear Spreadsheet", "CLEARSPREADSHEET"), &QAction::triggered, this,
          [this] { ClearSpreadsheet(1, Grid().Columns() - 1, true); });
  for (const EstimateEntry& entry : kEstimateEntries) {
    connect(ToolsEntry(entry.Caption, entry.Name), &QAction::triggered, this, [this, which = entry.Which] {
      // A true result rebuilds the grid from the records; on false the grid is not rebuilt.
      if (RunPitchingEstimate(Grid(), SheetEditing().EditStatSet, which)) DisplayRoster();
    });
  }
}

void BBEDITPITCHING::DisplayRoster() { ShowGrid(PitchingGrid(Side(), ListedSlots(), SheetEditing().EditStatSet)); }

void BBEDITPITCHING::SaveStats() {
  // An empty text means the save went through; any other text is the message for the user.
  const std::string stop = SavePitching(Grid(), SheetEditing().EditStatSet);
  stopped_ = !stop.empty();
  if (stopped_) platform::Tell(stop);
}

}  // namespace zephra::teams
