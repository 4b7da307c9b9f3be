/*
 * Keeps the league ticker held in memory in step with its file and empties both when a game day
 * other than the one held begins. A file stamp taken at each roll-over check decides whether the
 * kept list still matches the disk; only a changed path or stamp causes a new read. If a snapshot
 * of another day is found, the file's bytes go to the previous-ticker file before the ticker
 * itself is cleared. The list, count and stamp are then set to match the empty file, so the next
 * check finds nothing to read.
 */
#include "narration/league_ticker.h"

#include <algorithm>
#include <string>

#include "store/file_error.h"
#include "store/file_layer.h"
#include "store/file_names.h"
#include "store/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::narration {

namespace {

namespace fs = std::filesystem;

// Int(length / record length + 0.9): a started record counts once most of it is there.
int RecordsIn(const store::FileStamp& stamp) {
  // A missing ticker counts as zero records, not as an error.
  if (!stamp.Exists) return 0;
  // A leftover of a tenth of a record or more counts as one: a file of 2.5 record lengths gives
  // 3.4 and so 3, while one of 2.05 gives 2.95 and so 2.
  return static_cast<int>(store::Int(static_cast<double>(stamp.Size) / store::kTickerRecordLength + 0.9));
}

// The stamp was taken before the read, so a file that changes in between fails the next comparison
// and is read again. File, Stamp and Known are set only after ReadAll returns; if it throws, the
// old stamp stays and does not vouch for a half-read list.
void ReadTicker(LeagueTicker& ticker, const fs::path& path, const store::FileStamp& stamp) {
  ticker.TickerCount = RecordsIn(stamp);
  store::RecordFile(path, store::kTickerRecordLength).ReadAll(ticker.TickerCount, ticker.TickerList);
  ticker.File = path;
  ticker.Stamp = stamp;
  ticker.Known = true;
}

// Throws when the file cannot be read, so that a failed read is not copied over the previous
// ticker as an empty text.
std::string FileBytes(const fs::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(path);
  if (!bytes) throw store::FileError(path, "The ticker could not be read");
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

void RollTickerOverToDay(int month, int day) {
  LeagueTicker& ticker = Ticker();
  const fs::path folder = store::Folders().LeagueFolder;
  const fs::path path = folder / store::kTickerFile;
  const store::FileStamp stamp = store::StampOf(path);
  // The path is compared as well as the stamp, because the league folder can change between two
  // game starts.
  if (!ticker.Known || ticker.File != path || !(ticker.Stamp == stamp)) ReadTicker(ticker, path, stamp);
  // One snapshot of another day is enough to roll the whole ticker over. An empty list gives
  // false, so an empty ticker returns below and leaves the previous copy alone. Only month and day
  // are compared, not a year.
  const bool otherDay = std::ranges::any_of(ticker.TickerList, [&](const store::TickerRecordHead& r) {
    return r.Month != month || r.Day != day;
  });
  if (!otherDay) return;
  // The copy must come before the emptying: if reading or writing it throws, the ticker file still
  // holds all its snapshots. The raw bytes are copied, not the records in memory, so the copy does
  // not depend on how the records were counted or parsed.
  store::WriteFileAtomically(folder / store::kPreviousTickerFile, FileBytes(path));
  store::WriteFileAtomically(path, "");
  // Memory is cleared only once the file is empty, so a failed write leaves the two in agreement.
  ticker.TickerList.clear();
  ticker.TickerCount = 0;
  // Without the new stamp the next game start would see the write above as a foreign change and
  // read the file again.
  ticker.Stamp = store::StampOf(path);
}

}  // namespace zephra::narration
