#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/records/record_codec.h"

namespace zephra::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Int16Bytes(int v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}
inline Bytes Int32Bytes(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}
inline Bytes TextBytes(const std::string& text, std::size_t width) {
  Bytes b(width, ' ');
  for (std::size_t i = 0; i < text.size() && i < width; ++i) b[i] = static_cast<std::uint8_t>(text[i]);
  return b;
}

// One field of a layout table: set it in an empty record and the packed
// record holds exactly `expected` at `offset` and zeros everywhere else.
template <class R>
struct LayoutCase {
  std::string field;
  std::size_t offset;
  std::function<void(R&)> set;
  Bytes expected;
};

template <class R>
void ExpectLayout(const std::vector<LayoutCase<R>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    R record{};
    c.set(record);
    const Bytes packed = store::EncodeRecord(record);
    ASSERT_LE(c.offset + c.expected.size(), packed.size());
    EXPECT_EQ(Bytes(packed.begin() + c.offset, packed.begin() + c.offset + c.expected.size()), c.expected);
    for (std::size_t i = 0; i < packed.size(); ++i) {
      if (i >= c.offset && i < c.offset + c.expected.size()) continue;
      if (packed[i] != 0) {
        ADD_FAILURE() << "stray byte at offset " << i;
        break;
      }
    }
  }
}

// Arbitrary bytes decoded and encoded again come back unchanged, spare bytes included.
template <class R>
void ExpectBytesRoundTrip() {
  Bytes in(store::PackedSize<R>());
  std::uint32_t x = 12345;
  for (auto& b : in) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  R record{};
  store::DecodeRecord(in.data(), in.size(), record);
  EXPECT_EQ(store::EncodeRecord(record), in);
}

}  // namespace zephra::test
