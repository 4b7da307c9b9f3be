/*
 * Builds the text above the roster grid and decides whether the roster is over a limit.
 */
#include "teams/roster/count_line.h"

#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/league/league_tables.h"
#include "store/league/open/roster_limits.h"
#include "teams/roster/roster_texts.h"

namespace zephra::teams {

namespace {

// Values such as 0 or 101 mean no limit, for the text and the check alike.
bool IsLimit(int limit) { return limit >= 1 && limit <= 100; }

}  // namespace

RosterCountText RosterCountLine(int players, int available, int pitchers, int limit, int pitcherLimit) {
  RosterCountText line;
  line.Text = " " + std::to_string(players) + " players, " + SignedNumberText(available) + " available (" +
              std::to_string(pitchers) + " pitchers)";
  if (IsLimit(limit)) line.Text += " - Limit" + SignedNumberText(limit);
  if (IsLimit(pitcherLimit)) line.Text += "(" + SignedNumberText(pitcherLimit) + ")";
  line.Text += " ";
  // Available players count, not all players: 25 available under a limit of 25 is fine, 26 is
  // over. Too many pitchers is enough by itself.
  line.OverLimit = (IsLimit(limit) && available > limit) || (IsLimit(pitcherLimit) && pitchers > pitcherLimit);
  return line;
}

RosterCountText ShowRosterCountLabel(bool withPitcherLimit) {
  // Limits and counts are refreshed first, as the line below reads both from shared state.
  store::SetRosterLimits();
  manager::CountRosterByGroup();
  const manager::RosterCounts& counts = manager::Roster();
  return RosterCountLine(counts.TeamPlayerCount, counts.AvailablePlayerCount, counts.AvailablePitcherCount,
                         store::League().ActiveRosterLimit, withPitcherLimit ? store::League().PitcherLimit : 101);
}

}  // namespace zephra::teams
