/*
 * Reads and writes the league's news items as fixed-length records, taking their count from the
 * file's length.
 */
#include "store/league/news.h"

#include "store/setup/folders_state.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"

namespace zephra::store {

namespace {

RecordFile NewsFile() { return RecordFile(Folders().LeagueFolder / kNewsFile, kNewsRecordLength); }

}  // namespace

int CountNewsItems(std::uint64_t fileLength) {
  // Dividing as double keeps a part record as a fraction; an empty file gives 0.9 and so 0 items.
  return static_cast<int>(Int(static_cast<double>(fileLength) / kNewsRecordLength + 0.9));
}

void LoadNews() {
  NewsTables& news = LeagueNews();
  const RecordFile file = NewsFile();
  news.NewsCount = CountNewsItems(file.ByteLength());
  file.ReadAll(news.NewsCount, news.News);
}

void WriteNewsItem(int number, const NewsRecord& item) { NewsFile().Write(number, item); }

}  // namespace zephra::store
