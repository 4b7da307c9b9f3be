#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "store/records/record_codec.h"
#include "store/records/record_file.h"

namespace zephra::store {

// Walks a record file from record 1 on in one sequential read and writes a
// record back only when its bytes change or the file does not hold them
// whole yet, so an unchanged league costs one read and no write. The file
// ends as if every record read had been written back.
class RecordPass {
 public:
  RecordPass(const std::filesystem::path& path, std::size_t recordLength);

  // Reads the next record; bytes past the end of the file read as zeros.
  template <class T>
  void Next(T& record) {
    ReadSlot();
    DecodeRecord(slot_.data(), slot_.size(), record);
  }

  // Writes the record last read back in its place, when that changes the file.
  template <class T>
  bool WriteBack(const T& record) {
    return WriteIfChanged(EncodeRecord(record));
  }

  // The whole part of the file's length in records plus roundUp, as the
  // league's whole-file loops count their records; call it before writing.
  std::int64_t CountRecords(double roundUp) const;

 private:
  void ReadSlot();
  bool WriteIfChanged(const std::vector<std::uint8_t>& bytes);

  RecordFile file_;
  // The file is read a block of records at a time: block_ holds what the
  // file has of records blockFirst_ + 1 .. blockFirst_ + blockRecords_.
  std::vector<std::uint8_t> block_;
  std::size_t blockFirst_ = 0;
  std::size_t blockRecords_ = 0;
  std::vector<std::uint8_t> slot_;
  std::size_t held_ = 0;  // bytes of the current slot that the file holds
  long number_ = 0;
};

// Reads record n into record, lets change edit it and writes it back only
// when that changes the file: its bytes differ, or the file did not hold
// them whole. Returns whether it wrote.
template <class T, class Change>
bool UpdateRecord(RecordFile& file, long n, T& record, Change&& change) {
  const std::vector<std::uint8_t> old = file.ReadBytes(n, PackedSize<T>());
  DecodeRecord(old.data(), old.size(), record);
  change(record);
  const std::vector<std::uint8_t> bytes = EncodeRecord(record);
  const std::uint64_t end = static_cast<std::uint64_t>(n - 1) * file.RecordLength() + bytes.size();
  if (bytes == old && file.ByteLength() >= end) return false;
  file.WriteBytes(n, bytes);
  return true;
}

}  // namespace zephra::store
