#pragma once

#include "teams/windows/stat_sheets/sheet_window.h"

namespace zephra::teams {

// `BBEDITBATTING`, "Edit Batting Statistics": one stat set of the listed
// players' batting.
class BBEDITBATTING : public SheetWindow {
 public:
  BBEDITBATTING();
  void DisplayRoster() override;
  void SaveStats() override;
};

}  // namespace zephra::teams
