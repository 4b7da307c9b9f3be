/*
 * Moves the six box-score holders to and from a file of fixed-length records. Writing builds a
 * complete image in memory and compares it with the file, while reading decodes from the file's
 * bytes. Both use the same record order: the box, its text, the two sides' cells, then the two
 * halves of the pitch log.
 */
#include "postgame/box_file/box_file_io.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "store/files/file_layer.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"

namespace zephra::postgame {

namespace {

// Encodes a record into its slot; a record shorter than the slot leaves the
// rest of it as it was.
template <class R>
void EncodeSlot(const R& record, std::span<std::uint8_t> slot) {
  // The field lists take their record by non-const reference, hence the cast.
  store::Encoder encoder(slot.data(), slot.size());
  store::Walk(encoder, const_cast<R&>(record));
}

template <class R>
void DecodeSlot(const std::vector<std::uint8_t>& bytes, int n, R& record) {
  // Record n must not start past the end of the bytes, or the subtraction below wraps around to a
  // huge size. A cut-off record is decoded from the bytes that are there.
  const std::size_t start = static_cast<std::size_t>(n - 1) * kBoxRecordLength;
  const std::size_t available = std::min(bytes.size() - start, kBoxRecordLength);
  store::DecodeRecord(bytes.data() + start, available, record);
}

}  // namespace

int WriteBoxFile(const std::filesystem::path& path, const BoxScoreState& box) {
  // Zeros fill what a record does not use, so those bytes do not vary from one write to the next.
  std::vector<std::uint8_t> image(kBoxRecordCount * kBoxRecordLength, 0);
  // Records count from 1, so slot 3 starts at byte 60000.
  const auto slot = [&image](int n) {
    return std::span<std::uint8_t>(image).subspan(static_cast<std::size_t>(n - 1) * kBoxRecordLength,
                                                  kBoxRecordLength);
  };
  EncodeSlot(box.CurrentBoxScore, slot(1));
  EncodeSlot(box.CurrentBoxScoreText, slot(2));
  EncodeSlot(box.CurrentBoxTeamCells[1], slot(3));
  EncodeSlot(box.CurrentBoxTeamCells[2], slot(4));
  EncodeSlot(box.CurrentBoxPitchLog[1], slot(5));
  EncodeSlot(box.CurrentBoxPitchLog[2], slot(6));

  // The path is the one to write: a new game's file is written whole with
  // no second look for another spelling of its name.
  const std::vector<std::uint8_t> old = store::ReadWholeFile(path).value_or(std::vector<std::uint8_t>{});
  if (old.size() < image.size()) {
    store::Files().Replace(path, image);
    return kBoxRecordCount;
  }
  store::RecordFile file(path, kBoxRecordLength);
  int written = 0;
  for (int n = 1; n <= kBoxRecordCount; ++n) {
    const std::span<std::uint8_t> bytes = slot(n);
    // The slot's offset within the image is also its offset in the old file, which is at least as
    // long as the image here.
    if (!std::equal(bytes.begin(), bytes.end(), old.begin() + (bytes.data() - image.data()))) {
      file.WriteBytes(n, bytes);
      ++written;
    }
  }
  return written;
}

bool ReadBoxFile(const std::filesystem::path& path, BoxScoreState& box) {
  const store::RecordFile file(path, kBoxRecordLength);
  if (!file.Exists()) return false;
  const std::vector<std::uint8_t> bytes = file.ReadWhole();
  DecodeSlot(bytes, 1, box.CurrentBoxScore);
  if (box.CurrentBoxScore.Complete != 1) return true;
  // One byte past the record's start is enough: a file of 70000 bytes reaches record 3 with 10000
  // bytes but not record 4.
  const auto reaches = [&bytes](int n) { return bytes.size() > static_cast<std::size_t>(n - 1) * kBoxRecordLength; };
  if (reaches(2)) DecodeSlot(bytes, 2, box.CurrentBoxScoreText);
  if (reaches(3)) DecodeSlot(bytes, 3, box.CurrentBoxTeamCells[1]);
  if (reaches(4)) DecodeSlot(bytes, 4, box.CurrentBoxTeamCells[2]);
  if (reaches(5)) DecodeSlot(bytes, 5, box.CurrentBoxPitchLog[1]);
  if (reaches(6)) DecodeSlot(bytes, 6, box.CurrentBoxPitchLog[2]);
  return true;
}

}  // namespace zephra::postgame
