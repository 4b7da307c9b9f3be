#pragma once

#include "teams/windows/stat_sheets/sheet_window.h"

namespace zephra::teams {

// `BBEDITPITCHING`, "Edit Pitching": one stat set of the listed players'
// pitching and of the batting against them, with three estimators of the
// real set.
class BBEDITPITCHING : public SheetWindow {
 public:
  BBEDITPITCHING();
  void DisplayRoster() override;
  // Saves; a stop at the at-bats check is told and keeps the window open.
  void SaveStats() override;

 private:
  bool stopped_ = false;  // the last save stopped at the at-bats check
};

}  // namespace zephra::teams
