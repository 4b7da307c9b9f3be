/*
 * Works out a record count from the file's length alone, without reading a record; a file with no
 * size to report or a zero record length counts as 0.
 */
#include "tools/data/kit/record_count.h"

#include <optional>

#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/records/players/player_record.h"

namespace zephra::tools::data {

int CountRecords(const std::filesystem::path& file, std::size_t recordLength, RecordCountRule rule) {
  const std::optional<std::uint64_t> size = store::Files().FileSize(file);
  if (!size || recordLength == 0) return 0;
  const double records = static_cast<double>(*size) / static_cast<double>(recordLength);
  // 250 bytes in records of 100 give 2.5, which counts as 3 under AddHalf and 2 under WholeOnly.
  return static_cast<int>(store::Int(rule == RecordCountRule::AddHalf ? records + 0.5 : records));
}

int PlayerRecordCount(const std::filesystem::path& leagueFolder) {
  return CountRecords(leagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
}

}  // namespace zephra::tools::data
