/*
 * Boils the historical file down to small entries that the roll can search in memory, and fetches
 * single full records by number on demand. Loading empties the shared roll state first, then fills
 * the entries and the season bounds together, so an entry's position equals its record number in
 * the file.
 */
#include "teams/legacy/legacy_snip.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "store/basics/numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/rookie_table.h"

namespace zephra::teams {

namespace {

constexpr int kBlock = 500;  // records read at once

LegacySnipEntry EntryOf(const store::PlayerRecord& r) {
  LegacySnipEntry e;
  e.LastName = r.LastName.Str();
  e.FirstName = r.FirstName.Str();
  e.Bats = r.Bats.Str();
  e.Throws = r.Throws.Str();
  e.Age = r.Age;
  e.Season = r.Season;
  const std::string tag = legacy::RookieTag(r);
  // Only the first letter is kept, so a tag such as R-F counts as R too.
  e.Tag = tag.empty() ? std::string() : tag.substr(0, 1);
  e.PlateAppearances = static_cast<std::int16_t>(r.SeasonBatting.AB + r.SeasonBatting.BB);
  e.Games = r.Pitching[1].G;
  e.GamesStarted = r.Pitching[1].GS;
  e.Innings = static_cast<int>(store::RoundHalfEven(r.Pitching[1].Outs / 3.0));
  e.PrimaryPosition = legacy::LegacyPrimaryPosition(r);
  return e;
}

}  // namespace

std::filesystem::path LegacyRookieFilePath() { return store::Folders().ProgramFolder / kRookieFile; }

int LegacyRookieFileRecords() {
  const store::RecordFile file(LegacyRookieFilePath(), store::kPlayerRecordLength);
  if (!file.Exists()) return 0;
  return file.CountRecordsRounded();
}

void LoadLegacySnip() {
  LegacyRollState& s = Legacy();
  // Emptying comes before the count is tested, so a missing file leaves no entries of an earlier
  // load.
  ReleaseLegacySnip();
  const int count = LegacyRookieFileRecords();
  if (count == 0) return;
  const store::RecordFile file(LegacyRookieFilePath(), store::kPlayerRecordLength);
  s.LegacySnip.reserve(static_cast<std::size_t>(count) + 1);
  store::PlayerRecord r;
  for (int first = 1; first <= count; first += kBlock) {
    // The last block may be short: 1200 records are read as 500, 500 and 200.
    const int n = std::min(kBlock, count - first + 1);
    const std::vector<std::uint8_t> bytes = file.ReadBytes(first, static_cast<std::size_t>(n) * store::kPlayerRecordLength);
    for (int k = 0; k < n; ++k) {
      store::DecodeRecord(bytes.data() + static_cast<std::size_t>(k) * store::kPlayerRecordLength,
                          store::kPlayerRecordLength, r);
      const int i = first + k;
      // try_emplace keeps the first number seen for a season, while the assignment below moves on
      // to the latest.
      s.LegacyFirstRecord.try_emplace(r.Season, i);
      s.LegacyLastRecord[r.Season] = i;
      s.LegacySnip.push_back(EntryOf(r));
    }
  }
  s.LegacyRecordCount = count;
}

void ReleaseLegacySnip() {
  LegacyRollState& s = Legacy();
  // The blank element 0 makes the first entry pushed land at index 1.
  s.LegacySnip.assign(1, LegacySnipEntry{});
  s.LegacyFirstRecord.clear();
  s.LegacyLastRecord.clear();
  s.LegacyRecordCount = 0;
}

store::PlayerRecord LegacyHistoricalRecord(int n) {
  const store::RecordFile file(LegacyRookieFilePath(), store::kPlayerRecordLength);
  store::PlayerRecord r;
  // A number below 1 or a missing file gives a default record.
  if (n >= 1 && file.Exists()) file.Read(n, r);
  return r;
}

}  // namespace zephra::teams
