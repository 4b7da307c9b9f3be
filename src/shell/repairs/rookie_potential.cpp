/*
 * Applies the program's rookie table to the potentials of players on a team, once per league. The
 * player file leads: each record is read from it, and a changed potential goes back to the file
 * and into the in-memory table.
 */
#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "teams/legacy/rookie_table.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

void SetPlayerPotentialCT() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.RookiePotentialFlag == 121) return;
  rules.RookiePotentialFlag = 121;
  store::SaveLeagueRules();
  teams::RookieTable rookies = teams::ReadRookieTable(store::Folders().ProgramFolder / teams::kRookieFile);
  store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  // Adding 0.7 before the cut counts a last partial record once it is more than about 0.3 full:
  // 10.5 records give 11, 10.2 give 10.
  const int count = static_cast<int>(static_cast<double>(players.ByteLength()) / store::kPlayerRecordLength + 0.7);
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    if (!store::IsTeamNumber(p.Team)) continue;
    const std::uint8_t before = p.Potential;
    teams::ApplyRookiePotential(p, rookies);
    if (p.Potential == before) continue;
    players.Write(n, p);
    // Only the potential is copied, so other fields of the player in memory stay as they are.
    if (static_cast<std::size_t>(n) <= all.Players.size()) all.LeaguePlayers(n).Potential = p.Potential;
  }
}

}  // namespace zephra::shell
