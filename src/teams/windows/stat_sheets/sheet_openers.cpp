#include "teams/windows/stat_sheets/sheet_openers.h"

#include <QPointer>

#include "platform/qt/qt_modal.h"
#include "teams/stat_sheets/sheet_state.h"
#include "teams/windows/stat_sheets/batting_window.h"
#include "teams/windows/stat_sheets/display_window.h"
#include "teams/windows/stat_sheets/edit_z_window.h"
#include "teams/windows/stat_sheets/fielding_window.h"
#include "teams/windows/stat_sheets/general_window.h"
#include "teams/windows/stat_sheets/pitching_window.h"
#include "teams/windows/stat_sheets/split_sheet_window.h"

namespace zephra::teams {

namespace {

// Each window is made on first use and kept, hidden, until its close box
// unloads it.
template <class Window>
void ShowModal() {
  static QPointer<Window> window;
  if (window == nullptr) window = new Window();
  platform::RunModal(window);
}

// The chooser's answer stands whether or not a choice was made.
template <class Window>
void ShowAfterChooser() {
  ShowModal<BbEditZ>();
  ShowModal<Window>();
}

}  // namespace

void OpenGeneralSheet() { ShowModal<BBEDITGENERAL>(); }

void OpenBattingSheet() { ShowAfterChooser<BBEDITBATTING>(); }

void OpenPitchingSheet() { ShowAfterChooser<BBEDITPITCHING>(); }

void OpenFieldingSheet() { ShowAfterChooser<BBEDITFIELDING>(); }

void OpenSplitSheet(SplitKind kind, int hand) {
  ShowModal<BbEditZ>();
  SheetEditing().EditSplit = hand;
  if (kind == SplitKind::Batting) {
    ShowModal<BBEDITLEFTYBATTING>();
  } else {
    ShowModal<BBEDITLEFTPITCHING>();
  }
}

void OpenDisplaySelections() { ShowModal<BBEDITDISPLAY>(); }

}  // namespace zephra::teams
