#pragma once

#include <span>
#include <vector>

#include "store/records/record_file.h"

namespace zephra::store {

// Writes records 1..records.size() into the file, replacing it whole through
// a temporary file, but only when that changes its bytes: an unchanged table
// costs one read and no write. The bytes of each slot past its packed record,
// and any records past the last one, stay as they were. Returns whether the
// file was written.
template <class T>
bool WriteRecordsIfChanged(RecordFile& file, std::span<const T> records) {
  const std::vector<std::uint8_t> old = file.ReadWhole();
  std::vector<std::uint8_t> bytes = old;
  const std::size_t length = file.RecordLength();
  if (bytes.size() < records.size() * length) bytes.resize(records.size() * length, 0);
  for (std::size_t i = 0; i < records.size(); ++i) EncodeRecord(records[i], bytes.data() + i * length);
  if (file.Exists() && bytes == old) return false;
  file.Replace(bytes);
  return true;
}

}  // namespace zephra::store
