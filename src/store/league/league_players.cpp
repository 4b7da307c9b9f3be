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

PlayerRecord ReadPlayer(int number) { return PlayerFile().Read<PlayerRecord>(number); }

void WritePlayer(int number, const PlayerRecord& record) { PlayerFile().Write(number, record); }

}  // namespace zephra::store
