/*
 * Opens the playoff file in the league folder and reads as many records as the league has players,
 * so the league's player count must be set first.
 */
#include "reports/database/playoff_load.h"

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

void LoadDatabasePlayoffStats(DatabaseView& view) {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayoffStatsFile,
                               store::kPlayoffStatsRecordLength);
  file.ReadAll(store::PlayerTables().LeaguePlayerCount, view.PlayoffStats);
}

}  // namespace zephra::reports
