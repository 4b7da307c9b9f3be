/*
 * Puts a yes/no question to the user through the platform's current dialogs and, when clearing,
 * empties the matching role columns of one side. ClearSettingsGroup touches no column before the
 * answer is yes, while ConfirmComputerGenerate changes nothing itself and hands the answer to its
 * caller. In both, the pinch-hitter case breaks out of the switch and is served by the code after
 * it.
 */
#include "teams/manager_settings/settings_groups.h"

#include "platform/dialogs.h"
#include "teams/manager_settings/role_tables.h"

namespace zephra::teams {

namespace {

bool Ask(const char* text, const char* title) { return platform::CurrentDialogs().AskYesNo(text, title); }

void ClearHands(int side, RoleTable table) {
  ClearRoleColumn(side, {table, 1});
  ClearRoleColumn(side, {table, 2});
}

}  // namespace

bool ClearSettingsGroup(int side, SettingsGroup group) {
  switch (group) {
    case SettingsGroup::DepthCharts:
      if (!Ask("Clear all position depth charts?", "Computer generate?")) return false;
      // Position 1, the pitcher, has no depth chart; 10 is the designated hitter. Each position
      // has a column per pitcher's hand.
      for (int position = 2; position <= 10; ++position) {
        ClearRoleColumn(side, {RoleTable::DepthRank, 1, position});
        ClearRoleColumn(side, {RoleTable::DepthRank, 2, position});
      }
      return true;
    case SettingsGroup::Rotation:
      if (!Ask("Are you sure..clear all usage?", "Clear All Stats?")) return false;
      // Rotation and spot starters share this one column (spot places 1..7, rotation 8..14), so a
      // single call empties both lists.
      ClearRoleColumn(side, {RoleTable::BullpenSpot});
      return true;
    case SettingsGroup::Bullpen:
      if (!Ask("Are you sure..clear all usage?", "Clear All Stats?")) return false;
      ClearHands(side, RoleTable::CloserRank);
      ClearHands(side, RoleTable::SetupRank);
      ClearRoleColumn(side, {RoleTable::LongRelief});
      ClearRoleColumn(side, {RoleTable::MopUp});
      return true;
    case SettingsGroup::PinchHitters:
      break;
  }
  if (!Ask("Clear all pinch hitting choices?", "Clear all pinch hitting choices?")) return false;
  ClearHands(side, RoleTable::PinchHitRank);
  return true;
}

bool ConfirmComputerGenerate(SettingsGroup group) {
  switch (group) {
    case SettingsGroup::DepthCharts:
      return Ask("Computer generate depth charts?", "Computer Generate?");
    case SettingsGroup::Rotation:
    case SettingsGroup::Bullpen:
      return Ask("Computer generate pitching depth chart?", "Computer Generate?");
    case SettingsGroup::PinchHitters:
      break;
  }
  return Ask("Have computer generate pinch hitting form?", "Have computer generate pinch hitting form?");
}

}  // namespace zephra::teams
