/*
 * Edits and reads the relief choices of one score and inning cell in the manager record passed in.
 * Changes stay in that record; nothing here writes it to a file.
 */
#include "teams/manager_settings/preferred_relievers.h"

#include "platform/dialogs.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

bool IsClass(int index) { return index >= 0 && index <= 6; }

}  // namespace

bool AssignPreferredReliever(store::ManagerRecord& manager, int pickedSlot, int row, int scoreIndex,
                             int inningIndex) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (pickedSlot < 1 || pickedSlot > store::kRosterSlots) {
    dialogs.ShowMessage("You must highlight a pitcher!", "No player highlighted!");
    return false;
  }
  if (!IsClass(scoreIndex) || !IsClass(inningIndex)) {
    dialogs.ShowMessage("You must select a score and inning!", "You must select a score and inning!");
    return false;
  }
  if (row < 0 || row > 2) return false;
  // Clearing first keeps a slot from holding two choices of a cell: if slot 12 is 1st choice and
  // is placed in row 2, choice 1 becomes 0 and choice 3 becomes 12.
  for (int choice = 1; choice <= 3; ++choice) {
    std::uint8_t& entry = store::PreferredReliever(manager, choice, scoreIndex, inningIndex);
    if (entry == pickedSlot) entry = 0;
  }
  store::PreferredReliever(manager, row + 1, scoreIndex, inningIndex) = static_cast<std::uint8_t>(pickedSlot);
  return true;
}

void ClearPreferredRelievers(store::ManagerRecord& manager) {
  // 7 score classes * 7 inning classes * 3 choices = 147 entries, indexes 0..146.
  for (int i = 0; i <= 146; ++i) manager.PreferredRelievers[i] = 0;
}

std::array<std::string, 3> ReliefChoiceNames(store::ManagerRecord& manager, int side, int scoreIndex,
                                             int inningIndex) {
  std::array<std::string, 3> names;
  if (!IsClass(scoreIndex) || !IsClass(inningIndex)) return names;
  for (int choice = 1; choice <= 3; ++choice) {
    // A reference, so resetting a stale entry below changes the record and not just the names
    // shown.
    std::uint8_t& entry = store::PreferredReliever(manager, choice, scoreIndex, inningIndex);
    if (entry > store::kRosterSlots || !store::IsTeamPlayer(side, entry)) {
      entry = 0;
      continue;
    }
    names[choice - 1] = store::Sides().SidePlayers(side, entry).ShortName.Str();
  }
  return names;
}

}  // namespace zephra::teams
