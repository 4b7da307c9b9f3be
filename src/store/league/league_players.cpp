#include "store/league/league_players.h"

#include <algorithm>

#include "store/league/player_write_generation.h"
#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/records/write_if_changed.h"

namespace zephra::store {

namespace {

RecordFile PlayerFile() { return RecordFile(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength); }

// Never reset, so a value kept under an old generation never matches again.
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

}  // namespace

int LeaguePlayerTables::AppendPlayer() {
  const int n = ++LeaguePlayerCount;
  const auto size = static_cast<std::size_t>(n);
  // A row left behind the count (a combined line dropped again) is taken afresh.
  Players.resize(std::max(Players.size(), size));
  Players2.resize(std::max(Players2.size(), size));
  Players[size - 1] = PlayerRecord{};
  Players2[size - 1] = PlayerRecord2{};
  return n;
}

int CountLeaguePlayers() { return PlayerFile().CountRecordsRounded(); }

std::uint64_t PlayerWriteGeneration() { return Generation(); }

void ReadLeaguePlayers() {
  ++Generation();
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
  ++Generation();
  RecordFile file = PlayerFile();
  WriteRecordsIfChanged(file, std::span<const PlayerRecord>(tables.Players.data(), count));
}

PlayerRecord ReadPlayer(int number) { return PlayerFile().Read<PlayerRecord>(number); }

void WritePlayer(int number, const PlayerRecord& record) {
  ++Generation();
  PlayerFile().Write(number, record);
}

}  // namespace zephra::store
