#include "store/records/record_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/files/league_image.h"
#include "store/basics/numbers.h"

namespace zephra::store {

namespace fs = std::filesystem;

RecordFile::RecordFile(fs::path path, std::size_t recordLength)
    : path_(ResolveFilePath(std::move(path))), length_(recordLength) {}

RecordFile::~RecordFile() = default;

bool RecordFile::Exists() const { return Files().FileSize(path_).has_value(); }

std::uint64_t RecordFile::ByteLength() const { return Files().FileSize(path_).value_or(0); }

int RecordFile::CountRecordsRounded() const {
  return static_cast<int>(RoundHalfEven(static_cast<double>(ByteLength()) / static_cast<double>(length_)));
}

int RecordFile::CountRecordsWhole() const { return static_cast<int>(ByteLength() / length_); }

std::optional<std::span<const std::uint8_t>> RecordFile::KeptFrom(long n) const {
  LeagueImage* image = Files().Image();
  if (image == nullptr) return std::nullopt;
  const std::optional<std::span<const std::uint8_t>> kept = image->KeptBytes(path_);
  if (!kept) return std::nullopt;
  const std::uint64_t offset = n >= 1 ? static_cast<std::uint64_t>(n - 1) * length_ : kept->size();
  return offset < kept->size() ? kept->subspan(static_cast<std::size_t>(offset)) : std::span<const std::uint8_t>();
}

std::vector<std::uint8_t> RecordFile::ReadBytes(long n, std::size_t count) const {
  // From a kept file the bytes are copied once, with zeros only past its end.
  if (const std::optional<std::span<const std::uint8_t>> kept = KeptFrom(n)) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    bytes.assign(kept->begin(), kept->begin() + static_cast<std::ptrdiff_t>(std::min(count, kept->size())));
    bytes.resize(count, 0);
    return bytes;
  }
  std::vector<std::uint8_t> bytes(count, 0);
  if (n >= 1) {
    const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length_;
    std::size_t got = 0;
    // A short or failed read leaves zeros, as past the end of the file.
    if (Files().ReadInto(path_, offset, bytes, got) != ReadStatus::Read) got = 0;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), std::uint8_t{0});
  }
  return bytes;
}

FileWriter& RecordFile::Writer() {
  if (!writer_) writer_ = Files().OpenForWriting(path_);
  return *writer_;
}

void RecordFile::FillSlot(FileWriter& out, std::uint64_t fileLength, std::uint64_t end) {
  const std::uint64_t slotEnd = (end + length_ - 1) / length_ * length_;
  const std::uint64_t from = std::max(fileLength, end);
  if (slotEnd <= from) return;
  const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(slotEnd - from), 0);
  out.WriteAt(from, zeros);
}

void RecordFile::WriteBytesAtEach(long first, long last, std::size_t within, std::span<const std::uint8_t> bytes) {
  if (first < 1) throw FileError(path_, "Record number " + std::to_string(first) + " is not a record of the file");
  const std::uint64_t fileLength = ByteLength();
  try {
    FileWriter& out = Writer();
    for (long n = first; n <= last; ++n) out.WriteAt(static_cast<std::uint64_t>(n - 1) * length_ + within, bytes);
    if (last >= first) FillSlot(out, fileLength, static_cast<std::uint64_t>(last - 1) * length_ + within + bytes.size());
  } catch (const FileError&) {
    writer_.reset();
    throw;
  }
}

void RecordFile::WritePlaced(std::vector<PlacedBytes> records) {
  // Records this close are joined: reading and writing back the bytes
  // between them costs less than another write, which on the disk costs
  // about what 16 KB of bytes cost.
  constexpr std::uint64_t kJoinGap = 16384;
  for (const PlacedBytes& record : records) {
    if (record.Number < 1) {
      throw FileError(path_, "Record number " + std::to_string(record.Number) + " is not a record of the file");
    }
  }
  if (records.empty()) return;
  if (!std::ranges::is_sorted(records, {}, &PlacedBytes::Number)) std::ranges::stable_sort(records, {}, &PlacedBytes::Number);
  const auto start = [this](const PlacedBytes& r) { return static_cast<std::uint64_t>(r.Number - 1) * length_; };
  // An image that holds its writes takes each record on its own: joining
  // records to save writes would only copy the bytes between them. In
  // order of number, a number given twice ends with the later record.
  const LeagueImage* image = Files().Image();
  const bool eachAlone = image != nullptr && image->HoldsWrites();
  const std::uint64_t fileLength = ByteLength();
  std::uint64_t end = 0;
  for (const PlacedBytes& record : records) end = std::max(end, start(record) + record.Bytes.size());
  try {
    FileWriter& out = Writer();
    if (eachAlone) {
      for (const PlacedBytes& record : records) out.WriteAt(start(record), record.Bytes);
      FillSlot(out, fileLength, end);
      return;
    }
    std::vector<std::uint8_t> run;
    for (std::size_t first = 0; first < records.size();) {
      const std::uint64_t from = start(records[first]);
      std::uint64_t to = from + records[first].Bytes.size();
      // Whether [from, to) is covered by the records, with no bytes between them to keep.
      bool covered = true;
      std::size_t last = first + 1;
      for (; last < records.size() && start(records[last]) <= to + kJoinGap; ++last) {
        covered = covered && start(records[last]) <= to;
        to = std::max(to, start(records[last]) + records[last].Bytes.size());
      }
      run.clear();
      if (!covered && Files().Read(path_, from, static_cast<std::size_t>(to - from), run) == ReadStatus::Failed) {
        throw FileError(path_, "Could not read the file at byte " + std::to_string(from));
      }
      run.resize(static_cast<std::size_t>(to - from), 0);
      for (std::size_t i = first; i < last; ++i) {
        std::memcpy(run.data() + (start(records[i]) - from), records[i].Bytes.data(), records[i].Bytes.size());
      }
      out.WriteAt(from, run);
      first = last;
    }
    FillSlot(out, fileLength, end);
  } catch (const FileError&) {
    writer_.reset();
    throw;
  }
}

namespace {

// As ReadPlaced, from the bytes an image keeps: a record the file holds in
// full is read where it lies; one it holds in part or not at all is copied
// into buffer and padded with zeros.
std::vector<std::span<const std::uint8_t>> PlacedInKept(std::span<const std::uint8_t> file, std::size_t length,
                                                        const std::vector<long>& numbers, std::size_t size,
                                                        std::vector<std::uint8_t>& buffer) {
  const auto start = [length](long n) { return static_cast<std::size_t>(n - 1) * length; };
  const auto whole = [&](long n) { return n >= 1 && start(n) <= file.size() && file.size() - start(n) >= size; };
  const std::size_t padded = static_cast<std::size_t>(std::ranges::count_if(numbers, [&](long n) { return !whole(n); }));
  // Sized before any span into it is taken.
  buffer.assign(padded * size, 0);
  std::vector<std::span<const std::uint8_t>> bytes;
  bytes.reserve(numbers.size());
  std::size_t at = 0;
  for (long n : numbers) {
    if (whole(n)) {
      bytes.push_back(file.subspan(start(n), size));
      continue;
    }
    if (n >= 1 && start(n) < file.size()) {
      std::memcpy(buffer.data() + at, file.data() + start(n), file.size() - start(n));
    }
    bytes.emplace_back(buffer.data() + at, size);
    at += size;
  }
  return bytes;
}

}  // namespace

std::vector<std::span<const std::uint8_t>> RecordFile::ReadPlaced(const std::vector<long>& numbers, std::size_t size,
                                                                  std::vector<std::uint8_t>& buffer) const {
  if (LeagueImage* image = Files().Image()) {
    if (const std::optional<std::span<const std::uint8_t>> kept = image->KeptBytes(path_)) {
      return PlacedInKept(*kept, length_, numbers, size, buffer);
    }
  }
  constexpr std::uint64_t kJoinGap = 4096;
  const auto start = [this](long n) { return static_cast<std::uint64_t>(n - 1) * length_; };
  // One span of the file for each group of records close together, laid
  // one after another in buffer, each padded with zeros to its full size.
  struct Group {
    std::uint64_t From;
    std::uint64_t To;
    std::size_t At;
  };
  std::vector<long> sorted;
  for (long n : numbers) {
    if (n >= 1) sorted.push_back(n);
  }
  std::ranges::sort(sorted);
  std::vector<Group> groups;
  std::size_t total = 0;
  for (long n : sorted) {
    if (!groups.empty() && start(n) <= groups.back().To + kJoinGap) {
      const std::uint64_t to = std::max(groups.back().To, start(n) + size);
      total += static_cast<std::size_t>(to - groups.back().To);
      groups.back().To = to;
      continue;
    }
    groups.push_back({start(n), start(n) + size, total});
    total += size;
  }
  // Every byte up to total is read or zeroed below; the zeros past the last
  // group serve numbers below 1.
  buffer.resize(total + size);
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(total), buffer.end(), std::uint8_t{0});
  FileLayer& files = Files();
  for (const Group& g : groups) {
    const std::span<std::uint8_t> into(buffer.data() + g.At, static_cast<std::size_t>(g.To - g.From));
    std::size_t got = 0;
    // A failed read leaves zeros, as past the end of the file.
    if (files.ReadInto(path_, g.From, into, got) != ReadStatus::Read) got = 0;
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), std::uint8_t{0});
  }
  std::vector<std::span<const std::uint8_t>> bytes;
  bytes.reserve(numbers.size());
  for (long n : numbers) {
    std::size_t at = total;
    if (n >= 1) {
      const auto g = std::ranges::upper_bound(groups, start(n), {}, &Group::From) - 1;
      at = g->At + static_cast<std::size_t>(start(n) - g->From);
    }
    bytes.emplace_back(buffer.data() + at, size);
  }
  return bytes;
}

std::vector<std::uint8_t>& RecordFile::ReadBuffer() {
  thread_local std::vector<std::uint8_t> buffer;
  return buffer;
}

std::vector<std::uint8_t>& RecordFile::EncodeBuffer() {
  thread_local std::vector<std::uint8_t> buffer;
  return buffer;
}

std::vector<std::uint8_t> RecordFile::ReadWhole() const {
  std::vector<std::uint8_t> bytes;
  if (Files().Read(path_, 0, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read) bytes.clear();
  return bytes;
}

void RecordFile::Replace(std::span<const std::uint8_t> bytes) {
  writer_.reset();
  Files().Replace(path_, bytes);
}

}  // namespace zephra::store
