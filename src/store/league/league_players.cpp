#include "store/league/league_players.h"

#include <algorithm>

#include "store/setup/folders_state.h"
#include "store/records/record_file.h"

namespace zephra::store {

namespace {

RecordFile PlayerFile() { return RecordFile(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength); }

}  // namespace

int CountLeaguePlayers() { return PlayerFile().CountRecordsRounded(); }

void ReadLeaguePlayers() {
  LeaguePlayerTables& tables = PlayerTables();
  tables.Players.clear();
  const RecordFile file = PlayerFile();
  tables.LeaguePlayerCount = std::min(file.CountRecordsRounded(), kMaxLeaguePlayers);
  file.ReadAll(tables.LeaguePlayerCount, tables.Players);
}

void ReadLeaguePlayers2() {
  LeaguePlayerTables& tables = PlayerTables();
  const RecordFile file(Folders().LeagueFolder / kPlayerFile2, kPlayerRecord2Length);
  file.ReadAll(tables.LeaguePlayerCount, tables.Players2);
}

void WriteLeaguePlayers() {
  const LeaguePlayerTables& tables = PlayerTables();
  const auto count = std::min(static_cast<std::size_t>(std::max(tables.LeaguePlayerCount, 0)), tables.Players.size());
  if (count == 0) return;
  PlayerFile().RewriteAll(std::span<const PlayerRecord>(tables.Players.data(), count));
}

PlayerRecord ReadPlayer(int number) { return PlayerFile().Read<PlayerRecord>(number); }

void WritePlayer(int number, const PlayerRecord& record) { PlayerFile().Write(number, record); }

}  // namespace zephra::store
