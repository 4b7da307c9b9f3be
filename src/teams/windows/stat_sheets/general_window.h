#pragma once

#include "teams/windows/stat_sheets/sheet_window.h"

namespace zephra::teams {

// `BBEDITGENERAL`, "Edit General Information": names, age, hands and the
// running, bunting and holding ratings of the listed players.
class BBEDITGENERAL : public SheetWindow {
 public:
  BBEDITGENERAL();
  void DisplayRoster() override;
  void SaveStats() override;

 protected:
  CellPosition NextCell(CellPosition at) const override;
};

}  // namespace zephra::teams
