/*
 * Decides which players leader lists skip, by team group, season, league, combined-record marks
 * and an exclusion flag, and separately spots repeated combined records.
 */
#include "reports/leader_boards/leader_candidates.h"

#include "platform/text_helpers.h"

namespace zephra::reports {

bool OutsideLeaderLists(const store::PlayerRecord& p, int player, const store::ComboTables& combos) {
  // The range tests must come first, as they keep the team number within bounds for the flag
  // lookup.
  if (p.Team <= 0 || p.Team > store::kComboBothLeaguesTeam || combos.TeamSelectFlags[p.Team] == 0) return true;
  if (p.Season == 0 || p.Season > 2050 || p.League == 0 || p.League > 20) return true;
  const bool part = player >= 0 && player < static_cast<int>(combos.ComboPartMarks.size()) &&
                    combos.ComboPartMarks[static_cast<std::size_t>(player)] == 1;
  return part || p.ExcludedFromLeaders == 1;
}

bool DuplicateCombo(int player, const store::ComboTables& combos) {
  return platform::Trimmed(combos.ComboTeamText(player)) == store::kDuplicateComboText;
}

}  // namespace zephra::reports
