/*
 * Copies the open league's player file onto the end of the current encyclopedia's seasons, pairing
 * records by index with their extended records, then marks the careers out of date and drops the
 * cached data.
 */
#include "reports/encyclopedia/tools/league_copy.h"

#include <optional>
#include <vector>

#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

void AddLeagueToEncyclopedia() {
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return;
  const std::filesystem::path& folder = store::Folders().LeagueFolder;
  const store::RecordFile file(store::ResolveFileName(folder, store::kPlayerFile), store::kPlayerRecordLength);
  // One count serves both reads, so index i is the same player in players and extensions.
  const int count = store::EncyclopediaRecordCount(file);
  std::vector<store::PlayerRecord> players;
  std::vector<store::PlayerRecord2> extensions;
  file.ReadAll(count, players);
  store::RecordFile(store::ResolveFileName(folder, store::kPlayerFile2), store::kPlayerRecord2Length)
      .ReadAll(count, extensions);
  std::vector<store::PlayerSeasonEntry> seasons;
  seasons.reserve(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Each entry points into extensions, so that vector must stay unchanged until the append is
    // done.
    store::PlayerSeasonEntry& entry = seasons.emplace_back(store::PlayerSeasonEntry{players[i], &extensions[i]});
    const int team = entry.Player.Team;
    entry.Player.FranchiseCode.Set(team >= 1 && team <= 80 ? store::Teams(team).Abbreviation.Str() : "");
  }
  store::AppendPlayerSeasons(*paths, seasons);
  // Set before the save, so the setup file records the stale careers.
  store::CareerFileCurrent(store::CurrentEncyclopediaNumber()) = 0;
  store::SaveSetupFile();
  store::ForgetEncyclopediaCaches();
}

}  // namespace zephra::reports
