/*
 * Decides which stat set the sheets edit, recorded in the shared sheet editing state, and builds
 * the names for the display list.
 */
#include "teams/stat_sheets/stat_set_choice.h"

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

void ChooseRealStatistics() {
  if (store::League().LeagueRules.HideRealStats == 1) {
    platform::Tell("Not available for leagues hiding real stats!", "Invalid Choice!");
    // The refusal also switches the set, so an earlier choice of the real one does not stay in
    // force.
    SheetEditing().EditStatSet = 2;
    return;
  }
  SheetEditing().EditStatSet = 1;
}

bool ChooseReplayStatistics() {
  // Declining leaves the earlier choice untouched.
  if (!platform::Ask("Confirm, edit REPLAY statistics?")) return false;
  SheetEditing().EditStatSet = 2;
  return true;
}

std::vector<std::string> DisplayListEntries(int side, std::span<const int> slots) {
  std::vector<std::string> entries;
  for (int slot : slots) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Entries keep the order of `slots`, so an entry's index is also its slot's index.
    entries.push_back(std::string(platform::RightTrimmedText(p.LastName.Raw())) + "," +
                      std::string(platform::RightTrimmedText(p.FirstName.Raw())));
  }
  return entries;
}

}  // namespace zephra::teams
