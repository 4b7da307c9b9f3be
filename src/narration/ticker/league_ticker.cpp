#include "narration/ticker/league_ticker.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::narration {

namespace {

namespace fs = std::filesystem;

// A ticker longer than this holds snapshots worth putting back.
constexpr std::uintmax_t kRestorableLength = 100;

// Int(length / record length + 0.9): a started record counts once most of it is there.
int RecordsIn(const store::FileStamp& stamp) {
  if (!stamp.Exists) return 0;
  return static_cast<int>(store::Int(static_cast<double>(stamp.Size) / store::kTickerRecordLength + 0.9));
}

void ReadTicker(LeagueTicker& ticker, const fs::path& path, const store::FileStamp& stamp) {
  ticker.TickerCount = std::min(RecordsIn(stamp), kTickerCapacity);
  ticker.TickerList.reserve(kTickerCapacity);
  store::RecordFile(path, store::kTickerRecordLength).ReadAll(ticker.TickerCount, ticker.TickerList);
  ticker.File = path;
  ticker.Stamp = stamp;
  ticker.Known = true;
  ticker.FirstUnwritten = 0;
}

std::string FileBytes(const fs::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(path);
  if (!bytes) throw store::FileError(path, "The ticker could not be read");
  return std::string(bytes->begin(), bytes->end());
}

fs::path TickerPath() { return store::Folders().LeagueFolder / store::kTickerFile; }

bool HoldsOtherDay(const LeagueTicker& ticker, int month, int day) {
  return std::ranges::any_of(ticker.TickerList,
                             [&](const store::TickerRecord& r) { return r.Month != month || r.Day != day; });
}

// The ticker of the league folder in memory, read again only when the file
// changed behind it; snapshots not yet written keep it as it is.
LeagueTicker& KnownTicker() {
  LeagueTicker& ticker = Ticker();
  const fs::path path = TickerPath();
  if (ticker.Known && ticker.File == path && ticker.FirstUnwritten != 0) return ticker;
  const store::FileStamp stamp = store::StampOf(path);
  if (!ticker.Known || ticker.File != path || !(ticker.Stamp == stamp)) ReadTicker(ticker, path, stamp);
  return ticker;
}

}  // namespace

void WriteTickerSnapshots() {
  LeagueTicker& ticker = Ticker();
  if (!ticker.Known || ticker.FirstUnwritten == 0) return;
  std::vector<std::pair<long, const store::TickerRecord*>> unwritten;
  for (int n = ticker.FirstUnwritten; n <= ticker.TickerCount; ++n) {
    unwritten.emplace_back(n, &ticker.TickerList[static_cast<std::size_t>(n - 1)]);
  }
  store::RecordFile(ticker.File, store::kTickerRecordLength).WriteEach(unwritten);
  ticker.FirstUnwritten = 0;
  ticker.Stamp = store::StampOf(ticker.File);
}

void RollTickerOverToDay(int month, int day) {
  WriteTickerSnapshots();
  LeagueTicker& ticker = KnownTicker();
  if (!HoldsOtherDay(ticker, month, day)) return;
  const fs::path folder = store::Folders().LeagueFolder;
  // Moved rather than copied: a day's ticker runs to hundreds of kilobytes.
  // The old previous ticker goes first, as a move over an existing file makes
  // the file system flush the moved bytes to the disk at once.
  if (store::Files().FileSize(ticker.File)) {
    store::Files().Remove(folder / store::kPreviousTickerFile);
    store::Files().Rename(ticker.File, folder / store::kPreviousTickerFile);
  } else {
    store::WriteFileAtomically(folder / store::kPreviousTickerFile, "");
  }
  store::WriteFileAtomically(ticker.File, "");
  ticker.TickerList.clear();
  ticker.TickerCount = 0;
  ticker.Stamp = store::StampOf(ticker.File);
}

void RestorePreviousTicker(int month, int day) {
  WriteTickerSnapshots();
  const fs::path previous = store::Folders().LeagueFolder / store::kPreviousTickerFile;
  const store::FileStamp saved = store::StampOf(previous);
  if (!saved.Exists || saved.Size <= kRestorableLength) return;
  LeagueTicker& ticker = KnownTicker();
  const bool holdsToday = std::ranges::any_of(
      ticker.TickerList, [&](const store::TickerRecord& r) { return r.Month == month && r.Day == day; });
  if (holdsToday) return;
  store::WriteFileAtomically(ticker.File, FileBytes(previous));
  ticker.Known = false;
}

int TickerClockAfter(int clock) {
  clock += 5;
  if (clock % 100 == 60) clock += 40;
  return clock;
}

}  // namespace zephra::narration
