#pragma once

// The field codec of the record files. A record type lists its fields once,
// in file order, in a function found by argument-dependent lookup:
//
//   template <class Io> void Fields(Io& io, TeamRecord& r) { io(r.City, r.Nickname, r.Roster); }
//
// The same list drives decoding, encoding and size counting. Fields are
// packed little-endian with no padding; arrays are walked in storage order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "store/records/fixed_text.h"

namespace zephra::store {

namespace codec_detail {

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
concept Scalar = std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                 std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                 std::is_same_v<T, double>;

template <class T>
concept Sequence = requires(T& v) {
  v.items;
  v.items.begin();
};

template <class T>
concept StdArray = requires(T& v) {
  std::tuple_size<T>::value;
  v.begin();
};

}  // namespace codec_detail

template <class Io, class T>
void Walk(Io& io, T& value) {
  if constexpr (codec_detail::Scalar<T>) {
    io.Scalar(value);
  } else if constexpr (codec_detail::IsFixedText<T>::value) {
    io.Bytes(reinterpret_cast<std::uint8_t*>(value.bytes.data()), T::kWidth);
  } else if constexpr (codec_detail::Sequence<T>) {
    Walk(io, value.items);
  } else if constexpr (codec_detail::StdArray<T>) {
    using Element = std::remove_cvref_t<decltype(*value.begin())>;
    if constexpr (codec_detail::Scalar<Element> && std::endian::native == std::endian::little) {
      // Packed little-endian scalars lie in the file as in memory: one copy moves them all.
      io.Bytes(reinterpret_cast<std::uint8_t*>(value.data()), value.size() * sizeof(Element));
    } else {
      for (auto& element : value) Walk(io, element);
    }
  } else {
    Fields(io, value);
  }
}

// Calling an Io with fields walks them in order.
template <class Derived>
struct FieldWalker {
  template <class... F>
  void operator()(F&... fields) {
    (Walk(static_cast<Derived&>(*this), fields), ...);
  }
};

// Reads fields from a byte range; bytes past its end read as zeros.
class Decoder : public FieldWalker<Decoder> {
 public:
  Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <class T>
  void Scalar(T& value) {
    std::uint8_t raw[sizeof(T)];
    if (pos_ < size_ && size_ - pos_ >= sizeof(T)) {
      // A copy of a known width, not a call: records are mostly scalars.
      std::memcpy(raw, data_ + pos_, sizeof(T));
      pos_ += sizeof(T);
    } else {
      Bytes(raw, sizeof(T));
    }
    value = FromLittleEndian<T>(raw);
  }

  void Bytes(std::uint8_t* out, std::size_t count) {
    const std::size_t available = pos_ < size_ ? size_ - pos_ : 0;
    const std::size_t n = count < available ? count : available;
    if (n > 0) std::memcpy(out, data_ + pos_, n);
    if (n < count) std::memset(out + n, 0, count - n);
    pos_ += count;
  }

  std::size_t Position() const { return pos_; }

 private:
  template <class T>
  static T FromLittleEndian(const std::uint8_t* raw) {
    std::uint8_t ordered[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      ordered[i] = raw[std::endian::native == std::endian::little ? i : sizeof(T) - 1 - i];
    }
    T value;
    std::memcpy(&value, ordered, sizeof(T));
    return value;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Writes fields into a byte range that must hold the packed record.
class Encoder : public FieldWalker<Encoder> {
 public:
  Encoder(std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <class T>
  void Scalar(T& value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    std::uint8_t ordered[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      ordered[i] = raw[std::endian::native == std::endian::little ? i : sizeof(T) - 1 - i];
    }
    Bytes(ordered, sizeof(T));
  }

  void Bytes(const std::uint8_t* in, std::size_t count) {
    if (pos_ + count <= size_) std::memcpy(data_ + pos_, in, count);
    pos_ += count;
  }

  std::size_t Position() const { return pos_; }

 private:
  std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Counts the packed size of a record without touching any bytes.
class SizeCounter : public FieldWalker<SizeCounter> {
 public:
  template <class T>
  void Scalar(T&) {
    size_ += sizeof(T);
  }
  void Bytes(const std::uint8_t*, std::size_t count) { size_ += count; }
  std::size_t Size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

// The packed size of a record type: the sum of its fields' widths.
template <class T>
std::size_t PackedSize() {
  static const std::size_t size = [] {
    SizeCounter counter;
    T probe{};
    Walk(counter, probe);
    return counter.Size();
  }();
  return size;
}

template <class T>
void DecodeRecord(const std::uint8_t* data, std::size_t size, T& record) {
  Decoder decoder(data, size);
  Walk(decoder, record);
}

// Writes the record's packed bytes at the start of out, which must hold PackedSize<T>().
template <class T>
void EncodeRecord(const T& record, std::uint8_t* out) {
  Encoder encoder(out, PackedSize<T>());
  Walk(encoder, const_cast<T&>(record));
}

template <class T>
std::vector<std::uint8_t> EncodeRecord(const T& record) {
  std::vector<std::uint8_t> bytes(PackedSize<T>());
  EncodeRecord(record, bytes.data());
  return bytes;
}

}  // namespace zephra::store
