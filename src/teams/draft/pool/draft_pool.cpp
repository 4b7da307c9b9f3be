/*
 * Loads the league's players and turns them into the draft pool in a fixed order: read the files,
 * repair each record, write back the few that must be saved, merge namesakes, show the list, then
 * value the free agents. Roster membership and duplicate groups are worked out before the repair
 * loop, because it decides from them who becomes a free agent. The rating calls take no arguments;
 * the player slot, stat set and era row in shared state are set before them. Leagues above the
 * repair limit skip the name corrections, durability and merging.
 */
#include "teams/draft/pool/draft_pool.h"

#include <string>
#include <utility>
#include <vector>

#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/player_groups.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "store/league/teams/team_numbers.h"
#include "teams/draft/pool/pool_corrections.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/draft/pool/pool_steps.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

using store::PlayerRecord;

// Player numbers start at 1 and vector indexes at 0, so `n` must be at least 1.
PlayerRecord& At(std::vector<PlayerRecord>& players, int n) { return players[static_cast<std::size_t>(n) - 1]; }

// Player numbers 1..count that some team's roster holds.
std::vector<bool> OnTeamRosterMarks(int count) {
  // One entry more than players, so that a player number is its own index and entry 0 stays
  // unused.
  std::vector<bool> marks(static_cast<std::size_t>(count) + 1, false);
  for (int team : store::kTeamNumbers) {
    for (int slot = 1; slot <= 100; ++slot) {
      const int player = store::Teams(team).Roster[slot];
      // Empty slots and numbers beyond the loaded players are passed over, which keeps the index
      // in range.
      if (player > 0 && player <= count) marks[static_cast<std::size_t>(player)] = true;
    }
  }
  return marks;
}

// Name, age and real playing time: two records alike in all of them are one
// player twice.
std::string DuplicateKey(const PlayerRecord& p) {
  // The separator keeps neighbouring numbers apart: without it age 21 with 5 at-bats and age 2
  // with 15 would both read 215.
  return std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw()) + '\x1f' + std::to_string(p.Age) + '\x1f' +
         std::to_string(p.SeasonBatting.AB) + '\x1f' + std::to_string(p.Pitching[1].Outs);
}

void CorrectHomeParkByName(PlayerRecord& p) {
  // Moves run in table order, and each one looks at the park as the earlier ones left it, so one
  // player can be moved twice.
  for (const PoolCorrections::ParkMove& move : PoolCorrectionTable().ParkMoves) {
    if (p.Season != move.Season || p.HomePark < 1 || p.HomePark > store::kParkCount) continue;
    if (!store::Parks(p.HomePark).ParkName.Str().starts_with(move.FromWord)) continue;
    for (int park = 1; park <= 700; ++park) {
      if (store::Parks(park).ParkName.Str().starts_with(move.ToWord)) p.HomePark = static_cast<std::int16_t>(park);
    }
  }
}

void CorrectByPlayerName(PlayerRecord& p) {
  const std::string fullName = p.FirstName.Str() + " " + p.LastName.Str();
  for (const PoolCorrections::PlayerFix& fix : PoolCorrectionTable().PlayerFixes) {
    // An entry without a function is skipped. All matching entries are applied, in table order.
    if (fix.Season == p.Season && fix.FullName == fullName && fix.Apply != nullptr) fix.Apply(p);
  }
}

// Steps that read each record and repair it in memory; the records whose
// team number was initialised are returned as they are to be written.
std::vector<PlayerWrite> ReadPool(store::LeaguePlayerTables& tables) {
  const int count = tables.LeaguePlayerCount;
  const std::vector<bool> onRoster = OnTeamRosterMarks(count);
  const auto duplicates = store::GroupPlayers(tables.Players, count, DuplicateKey);
  std::vector<PlayerWrite> initialised;
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& p = At(tables.Players, k);
    if (store::MigrateTeamNumber(p)) initialised.emplace_back(k, p);
    // Keeps the team he had before the steps below may turn him into a free agent. The range test
    // makes the value fit the byte field.
    if (p.Team >= 0 && p.Team <= 99) p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
    p.PlayerId = static_cast<std::int16_t>(k);
    // A team number alone does not make him rostered: unless some team's roster lists him, he goes
    // to the pool.
    if (store::IsTeamNumber(p.Team) && !onRoster[static_cast<std::size_t>(k)]) p.Team = store::kFreeAgentTeam;
    if (p.HomePark > store::kParkCount) p.HomePark = 1;
    if (p.Season < 1876 || p.Season > 2100) p.Season = 2019;
    CorrectHomeParkByName(p);
    p.TargetAtBats = p.SeasonBatting.AB;
    p.TargetGames = p.Pitching[1].G;
    p.TargetStarts = p.Pitching[1].GS;
    // Whole innings only: 137 outs give 45.
    p.TargetInnings = static_cast<std::int16_t>(p.Pitching[1].Outs / 3);
    store::DerivePitchersBuntSac(p, tables.Players2[static_cast<std::size_t>(k) - 1]);
    // A player of a team outside the league joins the pool only when no second record shares his
    // key; otherwise he keeps his team number and so stays off the free-agent list. The lookup
    // throws for an unknown key, so this loop must leave the fields of the key as they were when
    // the groups were made.
    if (store::IsTeamNumber(p.Team) && store::Teams(p.Team).InLeague == 0 &&
        duplicates.at(DuplicateKey(p)).size() < 2) {
      p.Team = store::kFreeAgentTeam;
    }
  }
  return initialised;
}

void WritePlayers(const std::vector<PlayerWrite>& writes) {
  if (writes.empty()) return;
  std::vector<std::pair<long, const PlayerRecord*>> records;
  records.reserve(writes.size());
  // The write list holds the addresses of these records, so `writes` must stay unchanged until the
  // call below returns.
  for (const auto& [number, record] : writes) records.emplace_back(number, &record);
  store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .WriteEach(records);
}

// The name-keyed corrections and the durability of every player.
void RepairSmallLeague(std::vector<PlayerRecord>& players, int count) {
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& p = At(players, k);
    CorrectByPlayerName(p);
    if (p.Season == 2010 && p.HomePark == 158) {
      const int park = ratings::CorrectPlayerHomePark(p.FirstName.Str() + " " + p.LastName.Str(),
                                                      p.SeasonBatting.AB + p.Pitching[1].G);
      // Without a positive park number from the lookup he keeps the park he has.
      if (park > 0) p.HomePark = static_cast<std::int16_t>(park);
    }
    // The era row and player slot must be set for each player before the durability call, which is
    // given neither.
    store::Eras().EraLeague = p.League;
    store::Cursor().PlayerSlot = k;
    ratings::CalcLeagueDurability();
  }
}

bool HasNoNegativeAtBats(const PlayerRecord& p) {
  for (int split = 1; split <= 2; ++split) {
    if (p.Batting(1, split).AB < 0 || p.Against(1, split).AB < 0) return false;
  }
  return true;
}

// Every free agent's value and clutch rating.
void ValueFreeAgents(std::vector<PlayerRecord>& players, int count) {
  // With real statistics hidden the ratings work from stat set 2, otherwise from set 1.
  store::Cursor().StatSet = store::League().LeagueRules.HideRealStats == 1 ? 2 : 1;
  const int statSet = store::Cursor().StatSet;
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& p = At(players, k);
    // Applies to rostered players too, as it comes before the free-agent test.
    if (p.League < 1 || p.League > 20) p.League = 1;
    if (p.Team != store::kFreeAgentTeam || p.Season >= 2051 || !HasNoNegativeAtBats(p)) continue;
    // Leagues 1 and 2 use their own era row for seasons 1871 to 2050; everyone else is valued with
    // row 1.
    const bool ownLeagueRow = p.Season > 1870 && p.Season <= 2050 && (p.League == 1 || p.League == 2);
    store::Eras().EraLeague = ownLeagueRow ? p.League : 1;
    const double runAverage = PoolRunAverage(p, statSet);
    store::Cursor().PlayerSlot = k;
    ratings::SetRatingSalaryWAR();
    p.ClutchPitching = PoolClutchRating(p, statSet, runAverage);
  }
}

}  // namespace

void LoadAgents() {
  const int playerSlot = store::Cursor().PlayerSlot;
  // Cached figures are stored by player number and would otherwise outlive the records they were
  // worked out from.
  ForgetPoolValues();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = tables.LeaguePlayerCount;
  // Must come before the merge, which works on the repaired records.
  WritePlayers(ReadPool(tables));
  if (count <= kPoolRepairLimit) {
    RepairSmallLeague(tables.Players, count);
    WritePlayers(MergeNamesakes(tables.Players, count));
  }
  DisplayAgents();
  LeagueOps().DraftPoolLoaded = true;
  ValueFreeAgents(tables.Players, count);
  // Display and valuation both move the slot, so the caller's player is put back. The stat set and
  // era row are not restored.
  store::Cursor().PlayerSlot = playerSlot;
}

}  // namespace zephra::teams
