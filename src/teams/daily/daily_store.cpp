/*
 * Reads, writes and clears the daily lineup entries kept in a team's manager and lineup records.
 * ReadDailyEntry and WriteDailyEntry check team, date, spot and game before touching the records,
 * and the starter and clearing functions go through them. Changes stay in memory; saving is left
 * to the caller.
 */
#include "teams/daily/daily_store.h"

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/teams/team_lineup_record.h"

namespace zephra::teams {

bool ValidDailyDate(int month, int day, int game) {
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && game >= 1 && game <= 2;
}

DailyEntry ReadDailyEntry(int team, int month, int day, int spot, int game) {
  if (!store::IsTeamNumber(team) || !ValidDailyDate(month, day, game) || spot < 1 || spot > 10) return {};
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  return {store::DailyLineupSlot(manager, lineups, month, day, spot, game),
          store::DailyLineupMark(manager, lineups, month, day, spot, game)};
}

void WriteDailyEntry(int team, int month, int day, int spot, int game, DailyEntry entry) {
  if (!store::IsTeamNumber(team) || !ValidDailyDate(month, day, game) || spot < 1 || spot > 10) return;
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  // The accessors return references into the records, so these assignments store the entry
  // directly, each value clamped to a byte.
  store::DailyLineupSlot(manager, lineups, month, day, spot, game) = store::ClampToByte(entry.Slot);
  store::DailyLineupMark(manager, lineups, month, day, spot, game) = store::ClampToByte(entry.Position);
}

int ScheduledGameOfDay(int gameOfDay) { return gameOfDay == 2 ? 2 : 1; }

bool StarterGameUsesDH(int team, int opponent, int home) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const int league = store::TeamLeagueByNumber(team);
  const int other = store::TeamLeagueByNumber(opponent);
  const int homeLeague = store::TeamLeagueByNumber(home);
  // A team without a league, number 0, gives no designated hitter, and the rule table is not
  // indexed with 0.
  if (league == 0 || other == 0 || homeLeague == 0) return false;
  const bool homeLeagueUsesDH = rules.UseDHByLeague[homeLeague] == 1;
  if (league == other) return homeLeagueUsesDH;
  return rules.InterLeagueDH.bytes[0] == 'Y' && homeLeagueUsesDH;
}

void RemoveDailyStarter(int team, int month, int day, int game) {
  for (int spot = 1; spot <= 10; ++spot) {
    // Spot 10 is cleared whatever its position says, since it is reserved for the pitcher who does
    // not bat.
    if (spot == 10 || ReadDailyEntry(team, month, day, spot, game).Position == 1) {
      WriteDailyEntry(team, month, day, spot, game, {});
    }
  }
}

void PlaceDailyStarter(int team, int month, int day, int game, int slot, bool designatedHitter) {
  // Must come first: with an old starter in spot 10 and a new one in spot 9, the game would
  // otherwise keep two.
  RemoveDailyStarter(team, month, day, game);
  WriteDailyEntry(team, month, day, designatedHitter ? 10 : 9, game, {slot, 1});
}

void ClearDailyStore(int team, DailyClearKind kind) {
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      for (int game = 1; game <= 2; ++game) {
        for (int spot = 1; spot <= 10; ++spot) {
          const bool pitcher = ReadDailyEntry(team, month, day, spot, game).Position == 1;
          // For PositionPlayers the inner comparison is false, so it matches entries that are not
          // pitchers, including those with position 0.
          if (kind == DailyClearKind::All || (kind == DailyClearKind::Pitchers) == pitcher) {
            WriteDailyEntry(team, month, day, spot, game, {});
          }
        }
      }
    }
  }
}

}  // namespace zephra::teams
