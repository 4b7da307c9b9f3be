#pragma once

#include "teams/stat_sheets/split_sheets.h"
#include "teams/windows/stat_sheets/sheet_window.h"

namespace zephra::teams {

// The sheet of one hand's lines, for the hand the roster's submenu chose:
// each opening takes `EditSplit` anew.
class SplitSheetWindow : public SheetWindow {
 public:
  SplitSheetWindow(const SheetControls& controls, SplitKind kind, const char* estimateName);
  void DisplayRoster() override;
  void SaveStats() override;

 protected:
  int FirstEntryColumn() const override { return kFirstSplitEntryColumn; }
  void showEvent(QShowEvent* event) override;

 private:
  bool ConfirmEstimate() const;

  SplitKind kind_;
  int hand_ = 1;
};

// `BBEDITLEFTYBATTING`: batting against left- or right-handed pitchers.
class BBEDITLEFTYBATTING : public SplitSheetWindow {
 public:
  BBEDITLEFTYBATTING();
};

// `BBEDITLEFTPITCHING`: the batting against a pitcher by the batters' hand.
class BBEDITLEFTPITCHING : public SplitSheetWindow {
 public:
  BBEDITLEFTPITCHING();
};

}  // namespace zephra::teams
