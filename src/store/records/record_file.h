#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "store/files/file_layer.h"
#include "store/records/record_codec.h"

namespace zephra::store {

// A file of fixed-length records: record n lies at byte (n - 1) * length.
// Reading a missing file, or past its end, gives zero bytes and creates
// nothing; writing creates the file. A record shorter than its slot leaves
// the rest of the slot as it was, but a slot the file does not hold whole
// is filled with zeros past what the file holds, so a file this class
// writes stays a whole number of records. A failed write throws FileError.
// The file is reached through the installed file layer.
class RecordFile {
 public:
  RecordFile(std::filesystem::path path, std::size_t recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::size_t RecordLength() const { return length_; }
  bool Exists() const;
  std::uint64_t ByteLength() const;

  // Records counted as the file length over the record length rounded to
  // the nearest whole number, a half to even (1799 / 1200 gives 1, 1800 gives 2).
  int CountRecordsRounded() const;
  // Whole records only: the file length over the record length rounded down.
  int CountRecordsWhole() const;

  // count bytes from the start of record n (n >= 1); zeros past the end.
  std::vector<std::uint8_t> ReadBytes(long n, std::size_t count) const;
  // Writes bytes at the start of record n; the rest of a slot the file
  // holds is untouched.
  void WriteBytes(long n, std::span<const std::uint8_t> bytes) { WriteBytesAt(n, 0, bytes); }
  // Writes bytes at offset bytes into record n's slot.
  void WriteBytesAt(long n, std::size_t offset, std::span<const std::uint8_t> bytes) {
    WriteBytesAtEach(n, n, offset, bytes);
  }
  // Writes the same bytes at offset into each of records first..last.
  void WriteBytesAtEach(long first, long last, std::size_t offset, std::span<const std::uint8_t> bytes);

  template <class T>
  void Read(long n, T& record) const {
    if (const std::optional<std::span<const std::uint8_t>> kept = KeptFrom(n)) {
      DecodeRecord(kept->data(), std::min(kept->size(), PackedSize<T>()), record);
      return;
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(n, PackedSize<T>());
    DecodeRecord(bytes.data(), bytes.size(), record);
  }

  template <class T>
  T Read(long n) const {
    T record{};
    Read(n, record);
    return record;
  }

  template <class T>
  void Write(long n, const T& record) {
    const std::vector<std::uint8_t> bytes = EncodeRecord(record);
    WriteBytes(n, bytes);
  }

  // Bytes to write at the start of record Number's slot, kept by the caller
  // until they are written.
  struct PlacedBytes {
    long Number = 0;
    std::span<const std::uint8_t> Bytes;
  };

  // Writes each record at its number, as Write would one by one, through
  // the one open handle: records that lie close together in the file go out
  // in one write, with the bytes between them written back as the file
  // holds them, unless a league image holding its writes takes them, one
  // by one. A number given twice keeps the later record.
  template <class T>
  void WriteEach(const std::vector<std::pair<long, const T*>>& records) {
    // Encoded one after another into the buffer kept between calls.
    const std::size_t size = PackedSize<T>();
    std::vector<std::uint8_t>& encoded = EncodeBuffer();
    if (encoded.size() < records.size() * size) encoded.resize(records.size() * size);
    std::vector<PlacedBytes> placed;
    placed.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::uint8_t* out = encoded.data() + i * size;
      EncodeRecord(*records[i].second, out);
      placed.push_back({records[i].first, std::span<const std::uint8_t>(out, size)});
    }
    WritePlaced(std::move(placed));
  }
  void WritePlaced(std::vector<PlacedBytes> records);

  // As WriteEach, but a record whose bytes the file already holds in full is
  // left alone: a team's save then rewrites only the players whose records
  // changed, and the file ends byte for byte as WriteEach would leave it.
  template <class T>
  void WriteEachChanged(const std::vector<std::pair<long, const T*>>& records) {
    std::vector<long> numbers;
    numbers.reserve(records.size());
    for (const auto& [n, record] : records) numbers.push_back(n);
    const std::vector<std::span<const std::uint8_t>> held = ReadPlaced(numbers, PackedSize<T>(), ReadBuffer());
    const std::uint64_t fileLength = ByteLength();
    std::vector<PlacedBytes> placed;
    // Each record is encoded into the next free slot of the buffer kept
    // between calls; only a record that differs from the file's bytes keeps it.
    const std::size_t size = PackedSize<T>();
    std::vector<std::uint8_t>& encoded = EncodeBuffer();
    if (encoded.size() < records.size() * size) encoded.resize(records.size() * size);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const long n = records[i].first;
      // A number given twice keeps the later record, as in WriteEach.
      if (std::find(numbers.begin() + static_cast<std::ptrdiff_t>(i) + 1, numbers.end(), n) != numbers.end()) continue;
      const std::span<const std::uint8_t> out(encoded.data() + placed.size() * size, size);
      EncodeRecord(*records[i].second, encoded.data() + placed.size() * size);
      // A last slot the file holds only in part is written whole again.
      const bool inFile = n >= 1 && static_cast<std::uint64_t>(n) * length_ <= fileLength;
      if (inFile && std::ranges::equal(out, held[i])) continue;
      placed.push_back({n, out});
    }
    WritePlaced(std::move(placed));
  }
  // As Write, but a record whose bytes the file already holds is left
  // alone: a team's manager, lineup and sound records change seldom and are
  // saved with every game.
  template <class T>
  void WriteChanged(long n, const T& record) {
    WriteEachChanged(std::vector<std::pair<long, const T*>>{{n, &record}});
  }
  // The bytes of each record numbered, size bytes from its start, read into
  // buffer, or read where they lie while a league image keeps the file:
  // zeros past the end of the file or where it cannot be read. Good until
  // the file is next written.
  std::vector<std::span<const std::uint8_t>> ReadPlaced(const std::vector<long>& numbers, std::size_t size,
                                                        std::vector<std::uint8_t>& buffer) const;

  // Reads each record at its number, as Read would one by one: records
  // that lie close together in the file come in one read.
  template <class T>
  void ReadEach(const std::vector<std::pair<long, T*>>& records) const {
    std::vector<long> numbers;
    numbers.reserve(records.size());
    for (const auto& [n, record] : records) numbers.push_back(n);
    const std::vector<std::span<const std::uint8_t>> bytes = ReadPlaced(numbers, PackedSize<T>(), ReadBuffer());
    for (std::size_t i = 0; i < records.size(); ++i) DecodeRecord(bytes[i].data(), bytes[i].size(), *records[i].second);
  }

  // Records 1..count in one sequential read of the file; records past the
  // end read as zeros.
  template <class T>
  void ReadAll(int count, std::vector<T>& records) const {
    const std::vector<std::uint8_t> bytes = ReadWhole();
    records.assign(count > 0 ? static_cast<std::size_t>(count) : 0, T{});
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::size_t start = i * length_;
      const std::size_t available = start < bytes.size() ? bytes.size() - start : 0;
      DecodeRecord(bytes.data() + (available > 0 ? start : 0), available, records[i]);
    }
  }

  // Replaces the file whole with records 1..records.size(), through a
  // temporary file. Each slot keeps the bytes of the old file past the
  // packed record; the file ends after the last record's slot.
  template <class T>
  void RewriteAll(std::span<const T> records) {
    std::vector<std::uint8_t> bytes = ReadWhole();
    bytes.resize(records.size() * length_, 0);
    for (std::size_t i = 0; i < records.size(); ++i) EncodeRecord(records[i], bytes.data() + i * length_);
    Replace(bytes);
  }

  // The whole file's bytes (empty when missing).
  std::vector<std::uint8_t> ReadWhole() const;
  // Replaces the file whole with bytes, through a temporary file.
  void Replace(std::span<const std::uint8_t> bytes);

 private:
  FileWriter& Writer();
  // After a write up to byte end of a file that was fileLength bytes long:
  // the rest of end's slot past both becomes zeros.
  void FillSlot(FileWriter& out, std::uint64_t fileLength, std::uint64_t end);
  // The file's bytes from the start of record n to its end, read where they
  // lie while a league image keeps the file: empty past the end or for a
  // number below 1. Good until the file is next written.
  std::optional<std::span<const std::uint8_t>> KeptFrom(long n) const;
  // The bytes ReadEach and WriteEachChanged read into, kept between calls:
  // a roster's records, read and saved with every game, cost no new buffer.
  static std::vector<std::uint8_t>& ReadBuffer();
  // The bytes WriteEach and WriteEachChanged encode records into, kept
  // between calls, so a record written costs no buffer of its own.
  static std::vector<std::uint8_t>& EncodeBuffer();

  std::filesystem::path path_;
  std::size_t length_;
  std::unique_ptr<FileWriter> writer_;
};

}  // namespace zephra::store
