#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "store/records/record_codec.h"

// A record's packed bytes as runs that lie in the same order in the record
// and in the file, found once by walking its fields. On a little-endian
// machine every field is a plain byte copy, so a record is decoded or
// encoded with a few block copies instead of a call per field; the bytes
// are those DecodeRecord and EncodeRecord give.
namespace zephra::store {

template <class T>
class PackedLayout {
 public:
  static const PackedLayout& Of() {
    static const PackedLayout layout;
    return layout;
  }

  // As DecodeRecord: bytes past the end of the span read as zeros.
  void Decode(std::span<const std::uint8_t> bytes, T& record) const {
    if constexpr (std::endian::native != std::endian::little) {
      DecodeRecord(bytes.data(), bytes.size(), record);
    } else {
      auto* to = reinterpret_cast<std::uint8_t*>(&record);
      for (const Run& run : runs_) {
        const std::size_t available = run.InFile < bytes.size() ? bytes.size() - run.InFile : 0;
        const std::size_t n = run.Length < available ? run.Length : available;
        if (n > 0) std::memcpy(to + run.InRecord, bytes.data() + run.InFile, n);
        if (n < run.Length) std::memset(to + run.InRecord + n, 0, run.Length - n);
      }
    }
  }

  // As EncodeRecord: out holds PackedSize<T>() bytes.
  void Encode(const T& record, std::uint8_t* out) const {
    if constexpr (std::endian::native != std::endian::little) {
      EncodeRecord(record, out);
    } else {
      const auto* from = reinterpret_cast<const std::uint8_t*>(&record);
      for (const Run& run : runs_) std::memcpy(out + run.InFile, from + run.InRecord, run.Length);
    }
  }

  // Whether bytes hold the record's packed bytes in full: a record saved
  // unchanged is compared where it lies, with no encoding.
  bool Matches(const T& record, std::span<const std::uint8_t> bytes) const {
    if (bytes.size() < PackedSize<T>()) return false;
    if constexpr (std::endian::native != std::endian::little) {
      return std::ranges::equal(EncodeRecord(record), bytes.first(PackedSize<T>()));
    } else {
      const auto* from = reinterpret_cast<const std::uint8_t*>(&record);
      for (const Run& run : runs_) {
        if (std::memcmp(bytes.data() + run.InFile, from + run.InRecord, run.Length) != 0) return false;
      }
      return true;
    }
  }

  std::size_t RunCount() const { return runs_.size(); }

 private:
  struct Run {
    std::size_t InRecord = 0;
    std::size_t InFile = 0;
    std::size_t Length = 0;
  };

  // Notes where each field lies in the record against where it lies in the file.
  class Mapper : public FieldWalker<Mapper> {
   public:
    Mapper(const std::uint8_t* base, std::vector<Run>& runs) : base_(base), runs_(runs) {}
    template <class S>
    void Scalar(S& value) {
      Bytes(reinterpret_cast<const std::uint8_t*>(&value), sizeof(S));
    }
    void Bytes(const std::uint8_t* data, std::size_t count) {
      const auto at = static_cast<std::size_t>(data - base_);
      if (!runs_.empty() && runs_.back().InRecord + runs_.back().Length == at &&
          runs_.back().InFile + runs_.back().Length == position_) {
        runs_.back().Length += count;
      } else {
        runs_.push_back({at, position_, count});
      }
      position_ += count;
    }

   private:
    const std::uint8_t* base_;
    std::vector<Run>& runs_;
    std::size_t position_ = 0;
  };

  PackedLayout() {
    const auto probe = std::make_unique<T>();
    Mapper mapper(reinterpret_cast<const std::uint8_t*>(probe.get()), runs_);
    Walk(mapper, *probe);
  }

  std::vector<Run> runs_;
};

}  // namespace zephra::store
