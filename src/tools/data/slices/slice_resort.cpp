/*
 * Reads a set's two player files whole, works out one season order from the main records and
 * rewrites both files in it. The two files are paired by position, so the same order must move
 * both. Each set is handled by itself, and its players are numbered anew from 1.
 */
#include "tools/data/slices/slice_resort.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/talk.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {
namespace {

// Seasons out of range share one key just past the last year, which puts them at the end.
int SortKey(const store::PlayerRecord& r) {
  return r.Season >= kFirstCareerSeason && r.Season <= kLastCareerSeason ? r.Season : kLastCareerSeason + 1;
}

void SortSet(const std::filesystem::path& folder) {
  store::RecordFile players(folder / kSetPlayerFile, store::kPlayerRecordLength);
  store::RecordFile players2(folder / kSetPlayerFile2, store::kPlayerRecord2Length);
  if (!players.Exists()) return;
  std::vector<store::PlayerRecord> records;
  std::vector<store::PlayerRecord2> extended;
  const int count = players.CountRecordsRounded();
  players.ReadAll(count, records);
  if (players2.Exists()) {
    players2.ReadAll(count, extended);
  } else {
    // Without a second file, blank records stand in, so each player still has a partner at his
    // index.
    extended.assign(records.size(), store::PlayerRecord2{});
  }
  std::vector<store::PlayerRecord> sorted;
  std::vector<store::PlayerRecord2> sorted2;
  for (const int i : SeasonOrder(records)) {
    sorted.push_back(records[static_cast<std::size_t>(i)]);
    // The size after the push is the 1-based record number, so the id matches the place in the
    // file.
    sorted.back().PlayerId = static_cast<std::int16_t>(sorted.size());
    sorted2.push_back(extended[static_cast<std::size_t>(i)]);
  }
  players.RewriteAll<store::PlayerRecord>(sorted);
  players2.RewriteAll<store::PlayerRecord2>(sorted2);
}

}  // namespace

std::vector<int> SeasonOrder(const std::vector<store::PlayerRecord>& players) {
  std::vector<int> order(players.size());
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps load order within a season: 1950, 1920, 1950 gives the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return SortKey(players[static_cast<std::size_t>(a)]) < SortKey(players[static_cast<std::size_t>(b)]);
  });
  return order;
}

void SortSliceSetsBySeason(int editionYear) {
  // These must be spelled as the writer of the sets spells them, since the suffix picks the
  // folder.
  std::vector<std::string> suffixes = {kMasterSet, kLongCareerSet, kShortCareerSet};
  for (std::string_view country : kBirthCountries) suffixes.push_back("-" + std::string(country));
  for (const std::string& suffix : suffixes) SortSet(SliceSetFolder(editionYear, suffix));
}

void HistoryPutPlayersBackInFolderByYearCommandClick(platform::Talk& talk) {
  if (!talk.YesNo("BE SURE TO CHANGE DIM on Data(),Data2(),pData()!")) return;
  SortSliceSetsBySeason(store::EditionYear);
  TellDone(talk);
}

}  // namespace zephra::tools::data
