/*
 * Maps a division to its ten slot numbers and answers occupancy questions from the team table,
 * where any InLeague value other than 1 means open.
 */
#include "teams/team_slots/division_slots.h"

#include <algorithm>

#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::teams {

std::array<int, 10> DivisionSlots(int division) {
  // Division 3 starts at 21, division 9 at 200 + 10 - 9 = 201 and division 12 at 231.
  const int first = division <= 8 ? 10 * division - 9 : 200 + 10 * (division - 8) - 9;
  std::array<int, 10> slots{};
  for (int k = 0; k < 10; ++k) slots[static_cast<std::size_t>(k)] = first + k;
  return slots;
}

int LowestOpenSlot(int division) {
  for (int t : DivisionSlots(division)) {
    if (store::Teams(t).InLeague != 1) return t;
  }
  return 0;
}

int OpenSlotCount(int division) {
  const std::array<int, 10> slots = DivisionSlots(division);
  return static_cast<int>(std::ranges::count_if(slots, [](int t) { return store::Teams(t).InLeague != 1; }));
}

int TeamsInUse() {
  return static_cast<int>(
      std::ranges::count_if(store::kTeamNumbers, [](int t) { return store::Teams(t).InLeague == 1; }));
}

std::string LeagueRowName(int row) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Only the right side is trimmed, so leading spaces stay; any row other than 1 gives the second
  // name.
  return std::string(platform::RightTrimmed((row == 1 ? rules.League1Name : rules.League2Name).Raw()));
}

}  // namespace zephra::teams
