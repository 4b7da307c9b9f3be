#include "tools/data/kit/tool_players.h"

#include <algorithm>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "tools/data/kit/record_count.h"

namespace zephra::tools::data {

int ReadToolPlayers(const std::filesystem::path& leagueFolder) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // A damaged file of absurd length stops at the store's bound.
  all.LeaguePlayerCount = std::min(PlayerRecordCount(leagueFolder), store::kMaxLeaguePlayers);
  store::RecordFile(leagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .ReadAll(all.LeaguePlayerCount, all.Players);
  return all.LeaguePlayerCount;
}

void ReadToolPlayers2(const std::filesystem::path& leagueFolder) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  store::RecordFile(leagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .ReadAll(all.LeaguePlayerCount, all.Players2);
}

}  // namespace zephra::tools::data
