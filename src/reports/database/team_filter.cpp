/*
 * Builds the team list and turns a chosen list index back into marks in the shared TeamSelectFlags
 * table. Both halves rely on one order: three fixed entries, the listed teams, then the free
 * agents. SelectTeams must get the same TeamList that filled the control, since the index means
 * nothing without it.
 */
#include "reports/database/team_filter.h"

#include <algorithm>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/screen_state.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

// The entries ahead of the first team, so list index 3 is ListedTeams[0] and index 5 is
// ListedTeams[2].
constexpr int kFixedEntries = 3;

void Mark(int code) {
  auto& flags = store::Combos().TeamSelectFlags;
  // A code outside the table's bounds is dropped, which lets callers offer team + 100 without
  // checking it.
  if (code >= flags.kLo && code <= flags.kHi) flags[code] = 1;
}

// Every team code a line can carry: the teams and their partial lines.
template <class Pass>
void MarkTeamCodes(Pass pass) {
  for (const int team : store::kTeamNumbers) {
    if (pass(team)) Mark(team);
    if (pass(team + 100)) Mark(team + 100);
  }
}

}  // namespace

TeamList BuildTeamList(bool prefixed) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  TeamList list;
  list.Texts = {"All Teams", (prefixed ? "Lg 1: " : "") + std::string(rules.League1Name.Str()),
                (prefixed ? "Lg 2: " : "") + std::string(rules.League2Name.Str())};
  for (const int team : store::kTeamNumbers)
    if (store::Teams(team).InLeague == 1) list.ListedTeams.push_back(team);
  // Stable, so teams with the same city keep their kTeamNumbers order.
  std::stable_sort(list.ListedTeams.begin(), list.ListedTeams.end(), [](int a, int b) {
    return store::Teams(a).City.Raw() < store::Teams(b).City.Raw();
  });
  const bool years = prefixed && store::Screen().ShowTeamYears;
  for (const int team : list.ListedTeams) {
    const store::TeamRecord& t = store::Teams(team);
    list.Texts.push_back(t.City.Str() + (years ? " " + std::to_string(t.Season) : std::string()));
  }
  list.Texts.push_back("Free Agents Only");
  return list;
}

void SelectTeams(const TeamList& list, int index) {
  auto& flags = store::Combos().TeamSelectFlags;
  // Clearing first makes a choice replace the last one; an index outside the list then leaves
  // nothing marked.
  for (int code = flags.kLo; code <= flags.kHi; ++code) flags[code] = 0;
  const int last = static_cast<int>(list.Texts.size()) - 1;
  if (index == 0) {
    Mark(store::kComboLeagueOneTeam);
    Mark(store::kComboLeagueTwoTeam);
    Mark(store::kComboBothLeaguesTeam);
    MarkTeamCodes([](int) { return true; });
  } else if (index == 1 || index == 2) {
    Mark(index == 1 ? store::kComboLeagueOneTeam : store::kComboLeagueTwoTeam);
    MarkTeamCodes([index](int code) { return store::TeamLeagueByNumber(code) == index; });
  } else if (index == last) {
    Mark(store::kFreeAgentTeam);
  } else if (index > 0 && index < last) {
    const auto i = static_cast<std::size_t>(index - kFixedEntries);
    if (i < list.ListedTeams.size()) {
      Mark(list.ListedTeams[i]);
      Mark(list.ListedTeams[i] + 100);
    }
  }
}

}  // namespace zephra::reports
