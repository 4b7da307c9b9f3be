/*
 * Provides the shared walks over a league's player records and teams. A player walk reads a
 * record, hands it to the callback and passes it to WriteBack before reading the next. A team walk
 * loads a team into side 1, lets the callback change it there and saves it, so the callback must
 * leave its results in side 1.
 */
#include "teams/league_tools/league_passes.h"

#include <filesystem>
#include <memory>

#include "loading/team_load.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/records/record_pass.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/cursors.h"

namespace zephra::teams {

namespace fs = std::filesystem;

void ForEachPlayerRecord(const std::function<void(int number, store::PlayerRecord&)>& change) {
  store::RecordPass players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  const std::int64_t count = players.CountRecords(0.5);
  // One record is reused for the whole walk, so the callback must not keep a reference to it after
  // returning.
  auto p = std::make_unique<store::PlayerRecord>();
  for (std::int64_t n = 1; n <= count; ++n) {
    players.Next(*p);
    change(static_cast<int>(n), *p);
    players.WriteBack(*p);
  }
}

void ForEachPlayerRecordPair(
    const std::function<void(store::PlayerRecord&, store::PlayerRecord2&)>& change) {
  const fs::path& folder = store::Folders().LeagueFolder;
  store::RecordPass players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  store::RecordPass extended(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  const std::int64_t count = players.CountRecords(0.5);
  auto p = std::make_unique<store::PlayerRecord>();
  auto x = std::make_unique<store::PlayerRecord2>();
  // Both files advance together, so record n of one belongs to record n of the other. The count
  // comes from the player file, and only that file is written: changes to the companion record are
  // not kept.
  for (std::int64_t n = 1; n <= count; ++n) {
    players.Next(*p);
    extended.Next(*x);
    change(*p, *x);
    players.WriteBack(*p);
  }
}

void ClearDailyLineupEntries(store::ManagerRecord& manager, store::TeamLineupRecord& lineups) {
  store::ForEachDailyEntry(manager, lineups, [](std::uint8_t& slot, std::uint8_t& mark) {
    slot = 0;
    mark = 0;
  });
}

void LoadTeamIntoSideOne(int team) {
  loading::LoadTeam(team, 1);
  // The changes that follow work on side 1.
  store::PointCursorAt(team, 1);
}

void LoadTeamIntoSideOne(const fs::path& folder, int team) {
  loading::LoadTeam(folder, team, 1);
  store::PointCursorAt(team, 1);
}

void ForEachLeagueTeamLoaded(const std::function<void(int team)>& change) {
  // Loading each team moves the shared cursor, so the caller's position is held for the length of
  // the walk.
  const CursorsKept cursors;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    LoadTeamIntoSideOne(team);
    change(team);
    // The save must come before the next load, which reuses side 1. If the callback throws, its
    // team is not saved and the walk ends, while teams already handled stay saved.
    loading::SaveTeam(1);
  }
}

void ForEachLeagueTeamLoaded(const fs::path& folder, const std::function<void(int team)>& change) {
  const CursorsKept cursors;
  for (int team : store::kTeamNumbers) {
    // The team table in memory decides who takes part, while loading and saving use the given
    // folder.
    if (store::Teams(team).InLeague != 1) continue;
    LoadTeamIntoSideOne(folder, team);
    change(team);
    loading::SaveTeam(folder, 1);
  }
}

}  // namespace zephra::teams
