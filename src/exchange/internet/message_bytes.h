#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "exchange/internet/message_tags.h"
#include "store/records/record_codec.h"

// Small helpers every message builder and reader shares: a message buffer
// with its tag, little-endian numbers at an offset, clamped bytes, and a
// record's file image in or out.
namespace zephra::exchange {

template <std::size_t N>
struct MessageBuffer {
  std::array<char, N> bytes{};

  // Tag padded to 20, the payload filled with `fill`.
  void Start(Tag tag, char fill) {
    bytes.fill(fill);
    std::fill_n(bytes.begin(), kTagWidth, ' ');
    EntryOf(tag).Name.copy(bytes.data(), kTagWidth);
  }
  // The payload from its first byte.
  char* Payload() { return bytes.data() + kTagWidth; }
  std::span<const char> View() const { return bytes; }
};

// A payload as sent: bytes from the first payload byte.
inline const std::uint8_t* PayloadOf(std::span<const char> message) {
  return reinterpret_cast<const std::uint8_t*>(message.data()) + kTagWidth;
}

inline std::uint8_t ClampedByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
inline std::int16_t ClampedShort(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

inline void PutShort(char* at, int value) {
  const auto v = static_cast<std::uint16_t>(ClampedShort(value));
  at[0] = static_cast<char>(v & 0xFF);
  at[1] = static_cast<char>(v >> 8);
}

inline int ShortAt(const std::uint8_t* at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

// The record's file image at `at`; the rest of its space stays as it was.
template <class T>
void PutRecord(char* at, const T& record) {
  store::EncodeRecord(record, reinterpret_cast<std::uint8_t*>(at));
}

template <class T>
void TakeRecord(const std::uint8_t* at, std::size_t space, T& record) {
  store::DecodeRecord(at, std::min(space, store::PackedSize<T>()), record);
}

}  // namespace zephra::exchange
