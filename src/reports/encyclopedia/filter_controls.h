#pragma once

#include <optional>
#include <string>

#include "reports/encyclopedia/season_filter.h"

// What the encyclopedia window's handlers do to the filter controls: the
// saved filter, Clear Filter, the controls each tab shows and the display
// each tab runs.
namespace zephra::reports {

// The filter boxes and list choices from the setup record, trimmed.
void RestoreFilter(EncyclopediaBoxes& boxes, int& seasonCareer);
// Into the setup record, each text cut or padded to its field (not saved).
void StoreFilter(const EncyclopediaBoxes& boxes, int seasonCareer);

// `ClearFilter`: position "All", every box empty but AbbrevText(5) and (6);
// Combo Search and the lists keep their state.
void ClearFilter(EncyclopediaBoxes& boxes);

// The controls a tab sets; an empty entry leaves the control as it is.
struct TabControls {
  bool CsvEnabled = false;
  std::optional<std::string> FirstNameCaption;  // `Label2`
  bool LastNameVisible = true;                  // `Label4` and `LastText`
  std::optional<bool> FirstTextVisible;
  std::optional<bool> StatisticsEnabled;  // `Zlist`, `Label26` shown with it
  bool SeasonCareerEnabled = false;
};
TabControls ControlsForTab(int tab);

// The display a tab runs.
enum class EncDisplay { PlayerSeasons, Careers, TeamSeasons, PlayerRecords, TeamRecords, CareerLeaders };
EncDisplay DisplayForTab(int tab, bool careerChosen);

}  // namespace zephra::reports
