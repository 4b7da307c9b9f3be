#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "exchange/internet/message_tags.h"

// Where each field of a message's payload lies: one table per message,
// whose rows name the field, its first byte (counted from the payload's
// first byte), how its bytes hold the value, the bytes of one element, how
// many elements, and the numbers its receiver takes. Every sender and
// receiver finds a field through its message's table; no offset is written
// at the place that uses it.
namespace zephra::exchange {

// One pitch-log entry's file image, as "UPDATE" and the game start carry it.
inline constexpr std::size_t kPitchLogImage = 143;

enum class WireKind {
  Byte,        // a whole number 0..255
  SignedByte,  // a whole number -128..127
  Short,       // a little-endian 16-bit whole number
  Long,        // a little-endian 32-bit whole number
  Double,      // a little-endian IEEE 754 double
  Digits,      // a whole number in decimal digits, left-aligned, blank-padded
  Text,        // single-byte characters, blank-padded
  Image,       // a record's file image, or bytes laid out by their own rule
};

struct WireField {
  int Id = 0;  // the field's place in its message's enumeration
  std::string_view Name;
  std::size_t Offset = 0;
  WireKind Kind = WireKind::Byte;
  std::size_t Width = 1;  // bytes of one element
  std::size_t Count = 1;  // elements
  // The numbers a receiver takes; a number outside them is dropped.
  int Low = 0;
  int High = 255;

  constexpr std::size_t End() const { return Offset + Width * Count; }
  // The same field with `count` elements.
  constexpr WireField Times(std::size_t count) const {
    WireField f = *this;
    f.Count = count;
    return f;
  }
  // The same field taking only `low`..`high`.
  constexpr WireField In(int low, int high) const {
    WireField f = *this;
    f.Low = low;
    f.High = high;
    return f;
  }
};

// The rows of a table, by kind.
template <class Field>
constexpr WireField ByteField(Field id, std::string_view name, std::size_t at) {
  return {static_cast<int>(id), name, at, WireKind::Byte, 1, 1, 0, 255};
}
template <class Field>
constexpr WireField SignedByteField(Field id, std::string_view name, std::size_t at) {
  return {static_cast<int>(id), name, at, WireKind::SignedByte, 1, 1, -128, 127};
}
template <class Field>
constexpr WireField ShortField(Field id, std::string_view name, std::size_t at) {
  return {static_cast<int>(id), name, at, WireKind::Short, 2, 1, -32768, 32767};
}
template <class Field>
constexpr WireField LongField(Field id, std::string_view name, std::size_t at) {
  return {static_cast<int>(id), name, at, WireKind::Long, 4, 1, -2147483647 - 1, 2147483647};
}
template <class Field>
constexpr WireField DoubleField(Field id, std::string_view name, std::size_t at) {
  return {static_cast<int>(id), name, at, WireKind::Double, 8, 1, 0, 0};
}
template <class Field>
constexpr WireField DigitsField(Field id, std::string_view name, std::size_t at, std::size_t width) {
  return {static_cast<int>(id), name, at, WireKind::Digits, width, 1, 0, 2147483647};
}
template <class Field>
constexpr WireField TextField(Field id, std::string_view name, std::size_t at, std::size_t width) {
  return {static_cast<int>(id), name, at, WireKind::Text, width, 1, 0, 0};
}
template <class Field>
constexpr WireField ImageField(Field id, std::string_view name, std::size_t at, std::size_t width) {
  return {static_cast<int>(id), name, at, WireKind::Image, width, 1, 0, 0};
}

// One message's table: its tag, its whole length (tag included) and its
// fields in the order of `Field`.
template <class Field>
struct WireLayout {
  Tag Message;
  std::size_t Length;
  std::span<const WireField> Fields;

  constexpr std::size_t PayloadLength() const { return Length - kTagWidth; }
  constexpr const WireField& operator[](Field f) const { return Fields[static_cast<std::size_t>(f)]; }
};

// Each row stands at the place of its enumerator.
template <std::size_t N>
constexpr bool InFieldOrder(const std::array<WireField, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    if (fields[i].Id != static_cast<int>(i)) return false;
  }
  return true;
}

// Any message's table, for the walks over all of them.
struct AnyWireLayout {
  Tag Message;
  std::size_t Length;
  std::span<const WireField> Fields;
};

template <class Field>
constexpr AnyWireLayout Any(const WireLayout<Field>& layout) {
  return {layout.Message, layout.Length, layout.Fields};
}

// Every message that carries a payload, each table once.
std::span<const AnyWireLayout> WireLayouts();

}  // namespace zephra::exchange
