#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "store/records/record_codec.h"

// One field of a record read alone, where the record's field list puts it:
// a check that needs a few fields of many records decodes only those.
namespace zephra::store {

// Walks a record's fields and notes the packed offset of the one at field.
class FieldLocator : public FieldWalker<FieldLocator> {
 public:
  explicit FieldLocator(const void* field) : field_(static_cast<const std::uint8_t*>(field)) {}

  template <class T>
  void Scalar(T& value) {
    Bytes(reinterpret_cast<const std::uint8_t*>(&value), sizeof(T));
  }
  void Bytes(const std::uint8_t* data, std::size_t count) {
    const std::less<const std::uint8_t*> before;
    if (!before(field_, data) && before(field_, data + count)) offset_ = position_ + static_cast<std::size_t>(field_ - data);
    position_ += count;
  }
  std::size_t Offset() const { return offset_; }

 private:
  const std::uint8_t* field_;
  std::size_t position_ = 0;
  std::size_t offset_ = 0;
};

// The packed offset of the field pick returns from a record.
template <class Record, class Pick>
std::size_t PackedOffset(Pick pick) {
  Record probe{};
  FieldLocator locator(&pick(probe));
  Walk(locator, probe);
  return locator.Offset();
}

// Decodes into record only the field pick chooses, from the record's packed
// bytes; bytes past their end read as zeros.
template <class Record, class Pick>
void DecodeField(std::span<const std::uint8_t> bytes, Record& record, Pick pick) {
  static const std::size_t offset = PackedOffset<Record>(pick);
  const std::size_t at = offset < bytes.size() ? offset : bytes.size();
  Decoder decoder(bytes.data() + at, bytes.size() - at);
  Walk(decoder, pick(record));
}

}  // namespace zephra::store
