/*
 * Edits one hand's split lines for batting or pitching, with one window class for each kind. The
 * opener sets EditSplit before it shows the window, and showEvent copies it into hand_, which then
 * governs the caption, the lines loaded and the lines saved until the next show. The stat set, in
 * contrast, is read from the shared editing state at each load, save and estimate.
 */
#include "teams/windows/stat_sheets/split_sheet_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

SplitSheetWindow::SplitSheetWindow(const SheetControls& controls, SplitKind kind, const char* estimateName)
    : SheetWindow(controls), kind_(kind) {
  connect(SaveButton(), &QPushButton::clicked, this, [this] {
    // Saving hides the window rather than closing it, so it is kept for the next opening.
    HideText1();
    SaveStats();
    hide();
  });
  connect(ToolsEntry("&Clear Spreadsheet", "CLEARSPREADSHEET"), &QAction::triggered, this,
          [this] { ClearSpreadsheet(kFirstSplitClearedColumn, Grid().Columns() - 1, kind_ == SplitKind::Pitching); });
  connect(ToolsEntry("&Estimate Left/Right Breakdown", estimateName), &QAction::triggered, this, [this] {
    if (!ConfirmEstimate()) return;
    HideText1();
    // Grid() gives read-only access, so an estimate cannot appear in the grid directly;
    // DisplayRoster builds a new grid to show afterwards.
    EstimateSplit(Grid(), kind_, SheetEditing().EditStatSet);
    DisplayRoster();
  });
}

void SplitSheetWindow::showEvent(QShowEvent* event) {
  // hand_ has to be set before the base showEvent, which calls DisplayRoster and so loads the
  // lines for this hand. Label1 exists because both derived windows pass a label text.
  hand_ = SheetEditing().EditSplit;
  const QString caption = platform::ToQString(SplitCaption(kind_, hand_));
  Label1()->setText(caption);
  setWindowTitle(caption);
  SheetWindow::showEvent(event);
}

void SplitSheetWindow::DisplayRoster() {
  ShowGrid(SplitGrid(Side(), ListedSlots(), kind_, SheetEditing().EditStatSet, hand_));
}

void SplitSheetWindow::SaveStats() { SaveSplit(Grid(), kind_, SheetEditing().EditStatSet, hand_); }

bool SplitSheetWindow::ConfirmEstimate() const {
  // Batting beeps before each question and pitching does not beep. In both, a first "no" skips the
  // second question.
  if (kind_ == SplitKind::Batting) {
    constexpr const char* kTitle = "Estimate Lefty/Righty Breakdown?";
    QApplication::beep();
    if (!platform::Ask("Estimate Lefty/Righty Breakdown?", kTitle, platform::DialogIcon::Critical)) return false;
    QApplication::beep();
    return platform::Ask("Are you sure?", kTitle, platform::DialogIcon::Critical);
  }
  return platform::Ask("Estimate Lefty/Righty breakdowns?", "Estimate Lefty/righty Breakdown",
                       platform::DialogIcon::Critical) &&
         platform::Ask("Are you sure?", "Estimate Lefty/Righty breakdowns?", platform::DialogIcon::Critical);
}

BBEDITLEFTYBATTING::BBEDITLEFTYBATTING()
    : SplitSheetWindow({"BBEDITLEFTYBATTING", "Edit Batting Versus Lefties", "Edit Batting Versus Lefties",
                        "SAVECommand", "&Save", true},
                       SplitKind::Batting, "ESTIMATELEFTRIGHT") {}

BBEDITLEFTPITCHING::BBEDITLEFTPITCHING()
    : SplitSheetWindow({"BBEDITLEFTPITCHING", "Edit Pitching Versus Lefties", "Edit Pitching Versus Lefties",
                        "SAVECommand", "&Save", true},
                       SplitKind::Pitching, "ESTIMATELEFTRIGHTBREAKDOWN") {}

}  // namespace zephra::teams
