#include "store/league/league_players.h"

#include <algorithm>
#include <utility>

#include "store/league/player_write_generation.h"
#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/records/write_if_changed.h"

namespace zephra::store {

namespace {

using std::filesystem::path;

RecordFile PlayerFile(const path& folder) { return RecordFile(folder / kPlayerFile, kPlayerRecordLength); }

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

int LeaguePlayerTables::AppendPlayers(std::span<const PlayerRecord> players, std::span<const PlayerRecord2> extended) {
  const int first = LeaguePlayerCount + 1;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const int n = AppendPlayer();
    LeaguePlayers(n) = players[i];
    if (i < extended.size()) LeaguePlayers2(n) = extended[i];
  }
  return first;
}

void LeaguePlayerTables::ReplacePlayers(std::vector<PlayerRecord> players, std::vector<PlayerRecord2> extended) {
  // Extended rows up to the count that `extended` lacks read as empty ones.
  if (extended.size() > players.size()) extended.resize(players.size());
  Players = std::move(players);
  Players2 = std::move(extended);
  LeaguePlayerCount = static_cast<int>(Players.size());
}

int CountLeaguePlayers() { return CountLeaguePlayers(Folders().LeagueFolder); }

int CountLeaguePlayers(const path& folder) { return PlayerFile(folder).CountRecordsRounded(); }

std::uint64_t PlayerWriteGeneration() { return Generation(); }

void ReadLeaguePlayers() { ReadLeaguePlayers(Folders().LeagueFolder); }

void ReadLeaguePlayers(const path& folder) {
  ++Generation();
  LeaguePlayerTables& tables = PlayerTables();
  tables.Players.clear();
  const RecordFile file = PlayerFile(folder);
  tables.LeaguePlayerCount = std::min(file.CountRecordsRounded(), kMaxLeaguePlayers);
  file.ReadAll(tables.LeaguePlayerCount, tables.Players);
}

void ReadLeaguePlayers2() { ReadLeaguePlayers2(Folders().LeagueFolder); }

void ReadLeaguePlayers2(const path& folder) {
  LeaguePlayerTables& tables = PlayerTables();
  const RecordFile file(folder / kPlayerFile2, kPlayerRecord2Length);
  file.ReadAll(tables.LeaguePlayerCount, tables.Players2);
}

void WriteLeaguePlayers() { WriteLeaguePlayers(Folders().LeagueFolder); }

void WriteLeaguePlayers(const path& folder) {
  const LeaguePlayerTables& tables = PlayerTables();
  const auto count = std::min(static_cast<std::size_t>(std::max(tables.LeaguePlayerCount, 0)), tables.Players.size());
  if (count == 0) return;
  ++Generation();
  RecordFile file = PlayerFile(folder);
  WriteRecordsIfChanged(file, std::span<const PlayerRecord>(tables.Players.data(), count));
}

PlayerRecord ReadPlayer(int number) { return ReadPlayer(Folders().LeagueFolder, number); }

PlayerRecord ReadPlayer(const path& folder, int number) { return PlayerFile(folder).Read<PlayerRecord>(number); }

void WritePlayer(int number, const PlayerRecord& record) { WritePlayer(Folders().LeagueFolder, number, record); }

void WritePlayer(const path& folder, int number, const PlayerRecord& record) {
  ++Generation();
  PlayerFile(folder).Write(number, record);
}

}  // namespace zephra::store
