#include "teams/roster/count_line.h"

#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/league/league_tables.h"
#include "store/league/roster_limits.h"
#include "teams/roster/roster_texts.h"

namespace zephra::teams {

RosterCountText RosterCountLine(int players, int available, int pitchers, int limit) {
  const bool limited = limit >= 1 && limit <= 100;
  RosterCountText line;
  line.Text = " " + std::to_string(players) + " players, " + SignedNumberText(available) + " available (" +
              std::to_string(pitchers) + " pitchers)";
  if (limited) line.Text += " - Limit" + SignedNumberText(limit);
  line.Text += " ";
  line.OverLimit = limited && available > limit;
  return line;
}

RosterCountText ShowRosterCountLabel() {
  store::SetRosterLimits();
  manager::CountRosterByGroup();
  const manager::RosterCounts& counts = manager::Roster();
  return RosterCountLine(counts.TeamPlayerCount, counts.AvailablePlayerCount, counts.AvailablePitcherCount,
                         store::League().ActiveRosterLimit);
}

}  // namespace zephra::teams
