/*
 * Places the selected player on the drafting team and saves the result. Team, player, round and
 * pick come from the shared `LeagueOps()` state, which must be set beforehand. The roster slot is
 * taken and the team written first; then the player's record gets manager defaults, targets and
 * availability and is written, and last come the draft log and the league rules' roster flag. A
 * full team ends the call before any record is changed.
 */
#include <string>

#include "manager/default_settings.h"
#include "manager/general_manager/roster_trim.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/draft_log_file.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/state/sides.h"
#include "teams/draft/draft_progress.h"
#include "teams/draft/draft_view.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

// Slots run from 1 to 100, which leaves 0 free to mean a full roster.
int FreeRosterSlot(const store::TeamRecord& team) {
  for (int slot = 1; slot <= 100; ++slot) {
    if (team.Roster[slot] == 0) return slot;
  }
  return 0;
}

// A draftee with too little real play to count on starts inactive.
bool LowUsage(const store::PlayerRecord& p) {
  // 30 outs are ten innings; a player of any other position is judged by at-bats plus walks, so 40
  // and 9 make 49 and count as low.
  if (manager::DraftPosition(p) == 1) return p.Pitching[1].Outs < 30;
  return p.SeasonBatting.AB + p.SeasonBatting.BB < 50;
}

// The team's manager defaults for the draftee, set on a working copy in
// side 1, slot 1; the side's own player there and the cursors are put back.
void SetDraftDefaults(store::PlayerRecord& draftee, int team) {
  store::Cursors& cursor = store::Cursor();
  // The defaults routine takes no arguments: player and team reach it through the shared cursors
  // and side slot, so whatever is borrowed here has to be saved first.
  const store::Cursors savedCursor = cursor;
  store::PlayerRecord& working = store::Sides().SidePlayers(1, 1);
  store::PlayerRecord2& working2 = store::Sides().SidePlayers2(1, 1);
  const store::PlayerRecord keptPlayer = working;
  const store::PlayerRecord2 keptExtended = working2;
  working = draftee;
  cursor.CurrentTeam = team;
  cursor.PlayerSlot = 1;
  cursor.CurrentSide = 1;
  manager::SetDefaultUsagePreferences();
  // The result must be taken out before the side's own player goes back into the slot.
  draftee = working;
  working = keptPlayer;
  working2 = keptExtended;
  cursor.CurrentSide = savedCursor.CurrentSide;
  cursor.PlayerSlot = savedCursor.PlayerSlot;
  cursor.CurrentTeam = savedCursor.CurrentTeam;
}

void MarkLegacyRostersChanged() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // The flag is set and saved once; later picks find it set and skip the write.
  if (rules.LegacySeasonNumber < 2 || rules.LegacyRostersChanged != 0) return;
  rules.LegacyRostersChanged = 1;
  store::SaveLeagueRules();
}

}  // namespace

bool PutPlayerOnTeam(bool recordPick) {
  LeagueOpsState& ops = LeagueOps();
  const int team = ops.DraftTeam;
  const int player = ops.SelectedPlayerSlot;
  store::ReadTeamRecord(team);
  store::TeamRecord& record = store::Teams(team);
  const int slot = FreeRosterSlot(record);
  if (slot == 0) {
    platform::Tell("This team is full! (" + record.City.Str() + " " + record.Nickname.Str() + ")",
                   "This team is full!");
    return false;
  }
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  // At round 0 the player's earlier `DraftRound` stays; the label below counts from 1, so cursor 0
  // shows "Round: 1".
  if (ops.DraftRoundCursor > 0) p.DraftRound = static_cast<std::uint8_t>(ops.DraftRoundCursor);
  CurrentDraftView().ShowPickLabel("Round: " + std::to_string(ops.DraftRoundCursor + 1));
  record.Roster[slot] = static_cast<std::int16_t>(player);
  store::WriteTeamRecord(team);

  store::PlayerRecord working = p;
  for (int position = 1; position <= 9; ++position) {
    if (working.Fielding(position, 1).G == 0) working.Range[position] = 0;
  }
  // Judged once on the record as it stands before the defaults are applied, then used again below.
  const bool lowUsage = LowUsage(working);
  if (lowUsage) working.Inactive = 1;
  working.Team = static_cast<std::int16_t>(team);
  SetDraftDefaults(working, team);
  p = working;

  p.Team = static_cast<std::int16_t>(team);
  p.TargetAtBats = p.SeasonBatting.AB;
  p.TargetGames = p.Pitching[1].G;
  p.TargetStarts = p.Pitching[1].GS;
  // Whole innings only: 100 outs give 33.
  p.TargetInnings = static_cast<std::int16_t>(p.Pitching[1].Outs / 3);
  p.AvailableFromMonth = 1;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 12;
  p.AvailableToDay = 31;
  for (int period = 1; period <= 5; ++period) {
    p.InactiveFromMonth[period] = 0;
    p.InactiveFromDay[period] = 0;
    p.InactiveToMonth[period] = 0;
    p.InactiveToDay[period] = 0;
  }
  // Sets the flag afresh, so neither an earlier value nor one left by the defaults routine
  // survives.
  p.Inactive = lowUsage ? 1 : 0;
  store::WritePlayer(player, p);

  auto& picks = store::League().DraftPrefs.DraftPicks;
  // The bounds check skips a round or pick outside the table; the draft log is written either way.
  if (recordPick && picks.Contains(ops.DraftRoundCursor, ops.DraftPickCursor)) {
    picks(ops.DraftRoundCursor, ops.DraftPickCursor) = static_cast<std::int16_t>(player);
  }
  store::WriteDraftLog();
  MarkLegacyRostersChanged();
  return true;
}

}  // namespace zephra::teams
