/*
 * Fills the club list and the player list from the records in memory, the players coming from side
 * 1, so that side must hold the wanted club before its slots are asked for.
 */
#include "season/archive/game_log_lists.h"

#include <algorithm>

#include "platform/text_helpers.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::season {

std::vector<int> GameLogTeams() {
  std::vector<int> teams;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  std::ranges::stable_sort(teams, [](int a, int b) { return store::Teams(a).City.Raw() < store::Teams(b).City.Raw(); });
  return teams;
}

std::vector<int> GameLogPlayerSlots(int team) {
  std::vector<int> slots;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int of = store::Sides().SidePlayers(1, slot).Team;
    // For team 5 a slot is taken when its record says 5 or 105.
    if (of == team || of == team + 100) slots.push_back(slot);
  }
  // Last and first name are joined untrimmed for comparing, while `GameLogPlayerEntry` trims both
  // for display.
  const auto key = [](int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    return std::string(p.LastName.Raw()) + std::string(p.FirstName.Raw());
  };
  std::ranges::stable_sort(slots, [&](int a, int b) { return key(a) < key(b); });
  return slots;
}

std::string GameLogPlayerEntry(int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  return std::string(platform::RightTrimmedText(p.LastName.Raw())) + "," +
         std::string(platform::RightTrimmedText(p.FirstName.Raw()));
}

}  // namespace zephra::season
