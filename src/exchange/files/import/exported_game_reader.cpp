/*
 * Treats an export file as games of equal length laid end to end, so a game's place and the counts
 * come from arithmetic on positions and file size. ReadExportedGame fetches one game's bytes and
 * DecodeExportedGame spreads them over the holders. A cut game still reads successfully once its
 * first record is there, so a caller that needs the full game must ask ExportedGameWhole first.
 */
#include "exchange/files/import/exported_game_reader.h"

#include <algorithm>
#include <vector>

#include "exchange/files/export/game_export.h"
#include "postgame/box_file/box_lines.h"
#include "store/files/file_layer.h"
#include "store/records/record_codec.h"

namespace zephra::exchange::files {

namespace {

template <class R>
void DecodeRecordAt(std::span<const std::uint8_t> bytes, int n, R& record) {
  // The holders are reused from game to game; without this reset a record the bytes do not reach
  // would keep the previous game's data.
  record = R{};
  // Records count from 1: with records of 30000 bytes, record 3 starts at 60000.
  const std::size_t start = static_cast<std::size_t>(n - 1) * postgame::kBoxRecordLength;
  if (bytes.size() <= start) return;
  const std::size_t available = std::min(bytes.size() - start, postgame::kBoxRecordLength);
  store::DecodeRecord(bytes.data() + start, available, record);
}

}  // namespace

bool DecodeExportedGame(std::span<const std::uint8_t> bytes, postgame::BoxScoreState& box) {
  // Checked before a holder is touched, so a false here leaves the box as it was.
  if (bytes.size() < postgame::kBoxRecordLength) return false;
  const std::span<const std::uint8_t> game = bytes.first(std::min(bytes.size(), kExportGameLength));
  DecodeRecordAt(game, 1, box.CurrentBoxScore);
  DecodeRecordAt(game, 2, box.CurrentBoxScoreText);
  DecodeRecordAt(game, 3, box.CurrentBoxTeamCells[1]);
  DecodeRecordAt(game, 4, box.CurrentBoxTeamCells[2]);
  DecodeRecordAt(game, 5, box.CurrentBoxPitchLog[1]);
  DecodeRecordAt(game, 6, box.CurrentBoxPitchLog[2]);
  return true;
}

bool ReadExportedGame(const std::filesystem::path& file, int game, postgame::BoxScoreState& box) {
  if (game < 1) return false;
  std::vector<std::uint8_t> bytes(kExportGameLength);
  std::size_t got = 0;
  const std::uint64_t at = static_cast<std::uint64_t>(game - 1) * kExportGameLength;
  if (store::Files().ReadInto(file, at, bytes, got) != store::ReadStatus::Read) return false;
  // Only the bytes really read are passed on; the zeros filling the rest of the buffer must not
  // count as records held.
  return DecodeExportedGame(std::span<const std::uint8_t>(bytes).first(got), box);
}

bool ExportedGameWhole(const std::filesystem::path& file, int game) {
  const std::optional<std::uint64_t> length = store::Files().FileSize(file);
  // Without the test for 1, game 0 would need 0 bytes and pass for a file of any length.
  return game >= 1 && length && *length >= static_cast<std::uint64_t>(game) * kExportGameLength;
}

int ExportedGameCount(const std::filesystem::path& file) {
  const std::optional<std::uint64_t> length = store::Files().FileSize(file);
  return length ? ExportFileGameCount(*length) : 0;
}

int ExportedGamesBegun(const std::filesystem::path& file) {
  const std::uint64_t length = store::Files().FileSize(file).value_or(0);
  if (length < postgame::kBoxRecordLength) return 0;
  // Rounds up: with games of 180000 bytes, a file of 180000 gives 1 and one of 200000 gives 2.
  return static_cast<int>((length + kExportGameLength - 1) / kExportGameLength);
}

}  // namespace zephra::exchange::files
