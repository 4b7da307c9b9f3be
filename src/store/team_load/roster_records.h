#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/files/league_image.h"
#include "store/records/packed_layout.h"
#include "store/records/record_file.h"

// A roster's player records, read with every team load and saved with every
// game: as RecordFile's ReadEach and WriteEachChanged, with each record
// decoded and encoded by block copies of its packed layout, and, while a
// league image keeps the file, read from and compared with the kept bytes
// where they lie.
namespace zephra::store {

namespace roster_detail {

template <class Pointer>
std::vector<long> Numbers(const std::vector<std::pair<long, Pointer>>& records) {
  std::vector<long> numbers;
  numbers.reserve(records.size());
  for (const auto& record : records) numbers.push_back(record.first);
  return numbers;
}

// The bytes of each record numbered, as RecordFile::ReadPlaced gives them:
// from the kept file where an image keeps it, else read into the buffer
// kept between calls. A span shorter than size reads as zeros past its end.
template <class T>
std::vector<std::span<const std::uint8_t>> Placed(const std::filesystem::path& path, std::size_t recordLength,
                                                  const std::vector<long>& numbers) {
  const std::size_t size = PackedSize<T>();
  std::optional<std::span<const std::uint8_t>> file;
  // The league's file in whatever letter case it has.
  if (LeagueImage* image = Files().Image()) file = image->KeptBytes(ResolveFilePath(path));
  if (!file) {
    static std::vector<std::uint8_t> buffer;
    return RecordFile(path, recordLength).ReadPlaced(numbers, size, buffer);
  }
  std::vector<std::span<const std::uint8_t>> placed;
  placed.reserve(numbers.size());
  for (long n : numbers) {
    const std::size_t at = n >= 1 ? static_cast<std::size_t>(n - 1) * recordLength : file->size();
    placed.push_back(at < file->size() ? file->subspan(at, std::min(size, file->size() - at))
                                       : std::span<const std::uint8_t>());
  }
  return placed;
}

}  // namespace roster_detail

template <class T>
void ReadRosterRecords(const std::filesystem::path& path, std::size_t recordLength,
                       const std::vector<std::pair<long, T*>>& records) {
  const std::vector<std::span<const std::uint8_t>> bytes =
      roster_detail::Placed<T>(path, recordLength, roster_detail::Numbers(records));
  const PackedLayout<T>& layout = PackedLayout<T>::Of();
  for (std::size_t i = 0; i < records.size(); ++i) layout.Decode(bytes[i], *records[i].second);
}

// A record whose bytes the file already holds in full is left alone; a
// number given twice keeps the later record.
template <class T>
void SaveRosterRecords(const std::filesystem::path& path, std::size_t recordLength,
                       const std::vector<std::pair<long, const T*>>& records) {
  RecordFile file(path, recordLength);
  const std::vector<long> numbers = roster_detail::Numbers(records);
  const std::vector<std::span<const std::uint8_t>> held = roster_detail::Placed<T>(path, recordLength, numbers);
  const std::uint64_t fileLength = file.ByteLength();
  const std::size_t size = PackedSize<T>();
  const PackedLayout<T>& layout = PackedLayout<T>::Of();
  // Every record is compared before any is written: the held bytes may lie
  // in the image, which a write that grows the file moves.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const long n = numbers[i];
    if (std::find(numbers.begin() + static_cast<std::ptrdiff_t>(i) + 1, numbers.end(), n) != numbers.end()) continue;
    // A last slot the file holds only in part is written whole again.
    const bool inFile = n >= 1 && static_cast<std::uint64_t>(n) * recordLength <= fileLength;
    if (!inFile || !layout.Matches(*records[i].second, held[i])) changed.push_back(i);
  }
  // Encoded one after another into a buffer kept between saves, which
  // every record encoded fills in full.
  static std::vector<std::uint8_t> encoded;
  if (encoded.size() < changed.size() * size) encoded.resize(changed.size() * size);
  std::vector<RecordFile::PlacedBytes> placed;
  placed.reserve(changed.size());
  for (const std::size_t i : changed) {
    std::uint8_t* out = encoded.data() + placed.size() * size;
    layout.Encode(*records[i].second, out);
    placed.push_back({numbers[i], std::span<const std::uint8_t>(out, size)});
  }
  file.WritePlaced(std::move(placed));
}

}  // namespace zephra::store
