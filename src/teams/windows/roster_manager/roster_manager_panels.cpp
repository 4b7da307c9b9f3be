/*
 * Paints the manager pages from the current side's settings and carries out the Generate, Clear
 * and preferred reliever commands. A command changes the stored settings and the grids are then
 * painted again from them, so cells are never edited directly. The pick is reached through two
 * callbacks that may be unset. DisplayManagerSettings includes DisplayReliefChoices, which clears
 * the pick, and Repaint puts it back where that is wanted.
 */
#include "teams/windows/roster_manager/roster_manager_panels.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "manager/default_settings.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "teams/manager_settings/preferred_relievers.h"
#include "teams/manager_settings/settings_groups.h"
#include "teams/manager_settings/settings_panels.h"
#include "teams/windows/roster_manager/roster_manager_grid.h"
#include "teams/windows/roster_manager/roster_manager_pictures.h"

namespace zephra::teams {

namespace {

RosterWords Words() {
  return {narration::kPositionAbbreviations, narration::kMonthNames, narration::kMonthAbbreviations};
}

// The side's team, or 0 while no team of the league is loaded there.
int SideTeam() {
  const int side = store::Cursor().CurrentSide;
  // The side has to be checked before it serves as an index; side 0 gives team 0 without a look
  // into the table.
  if (side < 1 || side > 2) return 0;
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? team : 0;
}

}  // namespace

int RosterManagerPanels::Picked() const { return SelectedPlayerSlot ? SelectedPlayerSlot() : 0; }

void RosterManagerPanels::DisplayManagerSettings() {
  if (SideTeam() == 0) return;
  const int side = store::Cursor().CurrentSide;
  const ManagerPanels panels = PaintManagerSettings(side, depthList_->currentRow(), Words());
  // Colours take effect with the next ShowCells, so they are set before the grids are filled. The
  // relief grid gets its cells later, from DisplayReliefChoices.
  for (RosterManagerGrid* grid :
       {miscGrid_, closerGrid_, setupGrid_, pinchGrid_, depthGrid_, rotationGrid_, spotGrid_, reliefGrid_}) {
    grid->SetTeamColors(SideTeam());
  }
  miscGrid_->ShowCells(panels.Misc);
  closerGrid_->ShowCells(panels.Closer);
  setupGrid_->ShowCells(panels.Setup);
  pinchGrid_->ShowCells(panels.Pinch);
  depthGrid_->ShowCells(panels.Depth);
  rotationGrid_->ShowCells(panels.Rotation);
  spotGrid_->ShowCells(panels.Spot);
  onlyPositionCheck_->setText(platform::ToQString(panels.OnlyPositionCaption));
  // Painting also moves the shared cursor to the depth position shown.
  store::Cursor().CurrentPosition = panels.DepthPosition;
  DisplayReliefChoices();
  for (int k = 1; k <= 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ShowDepthChartPicture(depthImages_[i], side, panels.DepthTopSlots[i]);
  }
  for (int k = 1; k <= 7; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ShowRotationPicture(starterImages_[i], side, panels.RotationSlots[i]);
  }
}

void RosterManagerPanels::DisplayReliefChoices() {
  CellGrid cells(3, 2);
  for (int row = 0; row < 3; ++row) cells(row, 0) = kReliefChoiceTitles[static_cast<std::size_t>(row)];
  const int team = SideTeam();
  // Without a team only the titles are filled in, and the pick is still cleared.
  if (team != 0) {
    const auto names = ReliefChoiceNames(store::Managers(team), store::Cursor().CurrentSide,
                                         scoreList_->currentRow(), inningList_->currentRow());
    for (int row = 0; row < 3; ++row) cells(row, 1) = names[static_cast<std::size_t>(row)];
  }
  reliefGrid_->ShowCells(cells);
  // A preferred reliever is placed with one pick per click.
  if (SetSelectedPlayerSlot) SetSelectedPlayerSlot(0);
}

void RosterManagerPanels::ReliefCellClicked(int row) {
  const int team = SideTeam();
  if (team == 0) return;
  // The pick is read here, before DisplayReliefChoices sets it to 0.
  AssignPreferredReliever(store::Managers(team), Picked(), row, scoreList_->currentRow(), inningList_->currentRow());
  DisplayReliefChoices();
}

void RosterManagerPanels::ClearReliefChoices() {
  const int team = SideTeam();
  if (team == 0) return;
  ClearPreferredRelievers(store::Managers(team));
  DisplayReliefChoices();
}

void RosterManagerPanels::Repaint(bool keepPick) {
  // The pick must be saved first, as painting clears it. With player 12 picked, keepPick true sets
  // 12 again and false sets 0.
  const int picked = Picked();
  DisplayManagerSettings();
  if (SetSelectedPlayerSlot) SetSelectedPlayerSlot(keepPick ? picked : 0);
}

void RosterManagerPanels::Generate(SettingsGroup group) {
  if (SideTeam() == 0 || !ConfirmComputerGenerate(group)) return;
  store::Cursors& cursor = store::Cursor();
  const int savedTeam = cursor.CurrentTeam;
  // The default functions take no argument, so the team is handed over in CurrentTeam, which gets
  // its earlier value back after the switch.
  cursor.CurrentTeam = SideTeam();
  switch (group) {
    case SettingsGroup::DepthCharts:
      manager::SetDefaultPositionDepthCharts();
      break;
    case SettingsGroup::Rotation:
    // Both pages share one call, so generating from either runs the same pitching defaults.
    case SettingsGroup::Bullpen:
      manager::SetDefaultPitchingDepthChart();
      break;
    case SettingsGroup::PinchHitters:
      manager::SetDefaultPinchHitLists();
      break;
  }
  cursor.CurrentTeam = savedTeam;
  Repaint(false);
}

void RosterManagerPanels::Clear(SettingsGroup group) {
  // When ClearSettingsGroup returns false, the grids and the pick are left as they were.
  if (SideTeam() == 0 || !ClearSettingsGroup(store::Cursor().CurrentSide, group)) return;
  Repaint(false);
}

}  // namespace zephra::teams
