#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/records/record_codec.h"

namespace zephra::test {

// Walks a record's field list and notes where each field's bytes start in
// the packed record, keyed by the field's address in memory. A nested line
// or array starts where its first member does.
class FieldOffsets : public store::FieldWalker<FieldOffsets> {
 public:
  template <class T>
  void Scalar(T& value) {
    Note(&value, sizeof(T));
  }
  // Texts and arrays of scalars come as one run of bytes: every byte's
  // address is noted, so each element of such an array is found too.
  void Bytes(const std::uint8_t* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) offsets_.emplace(data + i, pos_ + i);
    pos_ += count;
  }

  std::size_t Of(const void* field) const {
    const auto it = offsets_.find(field);
    if (it == offsets_.end()) throw std::logic_error("field is not in the record's field list");
    return it->second;
  }

 private:
  void Note(const void* field, std::size_t width) {
    offsets_.emplace(field, pos_);
    pos_ += width;
  }
  std::map<const void*, std::size_t> offsets_;
  std::size_t pos_ = 0;
};

template <class T>
FieldOffsets OffsetsOf(T& record) {
  FieldOffsets offsets;
  store::Walk(offsets, record);
  return offsets;
}

// One row of a layout table: a field of a record and its offset on disk.
struct FieldAt {
  std::string name;
  const void* field;
  std::size_t offset;
};

}  // namespace zephra::test
