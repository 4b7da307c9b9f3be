#pragma once

#include "teams/windows/stat_sheets/sheet_window.h"

class QLabel;

namespace zephra::teams {

// `BBEDITFIELDING`, "Edit Fielding": the fielding counts of one position and
// the fielding ratings of the listed players. The chosen position stays
// while the window lives; the first opening shows names only.
class BBEDITFIELDING : public SheetWindow {
 public:
  BBEDITFIELDING();
  void DisplayRoster() override;
  void SaveStats() override;

 private:
  void ChoosePosition(int position);
  void CheckShownPosition();

  QLabel* positionLabel_ = nullptr;
  int position_ = 0;
};

}  // namespace zephra::teams
