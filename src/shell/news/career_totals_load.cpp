#include "shell/news/career_totals_load.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "store/files/file_stamp.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/player_write_generation.h"
#include "store/records/players/career_record.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

struct CareerCache {
  // What the table was last read and worked out from.
  std::filesystem::path File;
  store::FileStamp Stamp;
  bool Read = false;
  std::uint64_t Players = 0;
  bool Matched = false;
  CareerTable Table;
  unsigned TableBuild = 0;
  std::vector<std::string> LeagueNames;  // sorted, as an entry's name
  // The lists and what they were ranked from.
  unsigned ListsBuild = 0;
  int ListsSize = 0;
  AllTimeLeaderLists Lists;
};

CareerCache& Cache() {
  static CareerCache cache;
  return cache;
}

std::span<const store::PlayerRecord> LeaguePlayers() {
  const store::LeaguePlayerTables& all = store::PlayerTables();
  const auto count = std::min(static_cast<std::size_t>(std::max(all.LeaguePlayerCount, 0)), all.Players.size());
  return {all.Players.data(), count};
}

void ReadIfChanged(CareerCache& cache, const std::filesystem::path& file) {
  const store::FileStamp stamp = store::StampOf(file);
  if (cache.Read && cache.File == file && cache.Stamp == stamp) return;
  cache.Table.Reset(store::ReadCareerFile(file));
  cache.File = file;
  cache.Stamp = stamp;
  cache.Read = true;
  cache.Matched = false;
}

// Each matched player's replay season joins his career of the table, unless
// his copy shows the career counts that season already.
void AddReplaySeasons(CareerCache& cache, std::span<const store::PlayerRecord> players,
                      const std::vector<int>& matched) {
  cache.Table.DropChanges();
  // A traded player's combined line, appended past the file's records by
  // the last scan, sums his clubs' records, which join on their own: it
  // would count him twice.
  const int scanned = store::Combos().FilePlayerCount;
  const int combinedFrom = scanned > 0 ? std::max(scanned, store::CountLeaguePlayers()) : -1;
  for (std::size_t p = 0; p < players.size(); ++p) {
    if (matched[p] < 0) continue;
    if (combinedFrom >= 0 && static_cast<int>(p) >= combinedFrom) continue;
    if (!store::CareerSeasonMissing(store::CareerOf(static_cast<int>(p) + 1), players[p].Season)) continue;
    AddReplaySeason(cache.Table.Change(matched[p]), players[p]);
  }
  cache.LeagueNames.clear();
  for (const store::PlayerRecord& player : players) {
    cache.LeagueNames.push_back(player.FirstName.Str() + " " + player.LastName.Str());
  }
  std::sort(cache.LeagueNames.begin(), cache.LeagueNames.end());
  ++cache.TableBuild;
}

// The ranking walks every career of the table: the busy pointer shows
// while it runs.
class RankingPointer {
 public:
  RankingPointer() : window_(CurrentMainWindow()) {
    if (window_ != nullptr) window_->ShowBusyPointer(true);
  }
  ~RankingPointer() {
    if (window_ != nullptr) window_->ShowBusyPointer(false);
  }
  RankingPointer(const RankingPointer&) = delete;
  RankingPointer& operator=(const RankingPointer&) = delete;

 private:
  MainWindowPort* window_;
};

}  // namespace

void LoadCareerTot() {
  CareerCache& cache = Cache();
  const bool loaded = store::CareerTotalsLoaded();
  store::CareerTotalsLoaded() = true;
  if (store::League().LeagueRules.DisplayCareerStats == 0) {
    store::CareerTotals().clear();
    cache.Matched = false;
    return;
  }
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  if (!files) {
    store::CareerTotals().clear();
    cache = CareerCache{};
    return;
  }
  ReadIfChanged(cache, files->Career);
  const std::uint64_t generation = store::PlayerWriteGeneration();
  if (loaded && cache.Matched && cache.Players == generation) return;
  const std::span<const store::PlayerRecord> players = LeaguePlayers();
  const std::vector<int> matched = store::MatchCareerTotals(players, cache.Table.FileCareers());
  AddReplaySeasons(cache, players, matched);
  cache.Players = generation;
  cache.Matched = true;
}

const AllTimeLeaderLists& AllTimeLeaders(int listSize) {
  CareerCache& cache = Cache();
  const int size = std::max(listSize, kAllTimeViewListSize);
  if (!cache.Matched) {
    cache.Lists = AllTimeLeaderLists{};
    cache.ListsSize = 0;
    return cache.Lists;
  }
  if (cache.ListsBuild != cache.TableBuild || cache.ListsSize != size) {
    const RankingPointer busy;
    cache.Lists = RankAllTimeLeaders(cache.Table, size, cache.LeagueNames);
    cache.ListsBuild = cache.TableBuild;
    cache.ListsSize = size;
  }
  return cache.Lists;
}

}  // namespace zephra::shell
