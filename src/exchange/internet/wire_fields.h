#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "exchange/internet/message_bytes.h"
#include "exchange/internet/wire_layout.h"
#include "platform/text_helpers.h"

// The two walkers of a message's fields: the writer puts the sender's
// state into the payload, the reader takes it back out on the other side.
// A field list walked by both keeps the two sides' layouts one, and both
// find each field through the message's table. The reader skips what it
// cannot take: an element outside its field, a number outside the range
// the table gives it or the variable can hold, a text that names no code,
// and every field of a message shorter than its tag's length. So nothing a
// peer sends indexes a table unchecked.
namespace zephra::exchange {

// The code whose text is `text`; `fallback` for a text that names none.
template <class Code>
Code CodeFromText(std::string_view text, int count, Code fallback) {
  for (int i = 0; i < count; ++i) {
    if (Text(static_cast<Code>(i)) == text) return static_cast<Code>(i);
  }
  return fallback;
}

template <class Code>
std::string_view CodeText(Code code) {
  return Text(code);
}

namespace wire {

// Where element `k` of a field starts; false when the field has no such element.
inline bool ElementAt(const WireField& f, int k, std::size_t& at) {
  if (k < 0 || static_cast<std::size_t>(k) >= f.Count) return false;
  at = f.Offset + f.Width * static_cast<std::size_t>(k);
  return true;
}

inline std::uint32_t Unsigned32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

}  // namespace wire

template <class Field>
class FieldWriter {
 public:
  FieldWriter(char* payload, const WireLayout<Field>& layout) : out_(payload), layout_(layout) {}

  void Number(Field f, int value) { Number(f, 0, value); }
  // Element `k` (from 0); the value as near as the field's bytes hold it.
  void Number(Field f, int k, int value) {
    const WireField& field = layout_[f];
    char* at = At(f, k);
    if (at == nullptr) return;
    switch (field.Kind) {
      case WireKind::Byte:
        *at = static_cast<char>(ClampedByte(value));
        break;
      case WireKind::SignedByte:
        *at = static_cast<char>(static_cast<std::int8_t>(std::clamp(value, -128, 127)));
        break;
      case WireKind::Short:
        PutShort(at, value);
        break;
      case WireKind::Long:
        for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        break;
      case WireKind::Digits: {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        PutText(at, field.Width, std::string_view(digits, static_cast<std::size_t>(end - digits)));
        break;
      }
      default:
        break;
    }
  }
  void Flag(Field f, bool value) { Flag(f, 0, value); }
  void Flag(Field f, int k, bool value) {
    if (char* at = At(f, k)) *at = value ? 'Y' : 'N';
  }
  void Bit(Field f, bool value) {
    if (char* at = At(f, 0)) *at = value ? 1 : 0;
  }
  void Double(Field f, double value) { Double(f, 0, value); }
  void Double(Field f, int k, double value) {
    char* at = At(f, k);
    if (at == nullptr) return;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  void Text(Field f, std::string_view text) { Text(f, 0, text); }
  void Text(Field f, int k, std::string_view text) {
    if (char* at = At(f, k)) PutText(at, layout_[f].Width, text);
  }
  template <class FixedText>
  void Line(Field f, const FixedText& line) {
    Text(f, 0, line.View());
  }
  template <class FixedText>
  void Line(Field f, int k, const FixedText& line) {
    Text(f, k, line.View());
  }
  template <class Enum>
  void Code(Field f, Enum code, int) {
    Text(f, 0, CodeText(code));
  }
  template <class Record>
  void Image(Field f, int k, const Record& record) {
    if (char* at = At(f, k)) PutRecord(at, record);
  }
  // The bytes of element `k`, for a field laid out by a rule of its own;
  // nullptr for an element outside the field.
  char* At(Field f, int k = 0) {
    std::size_t at = 0;
    return wire::ElementAt(layout_[f], k, at) ? out_ + at : nullptr;
  }

 private:
  static void PutText(char* at, std::size_t width, std::string_view text) {
    std::fill_n(at, width, ' ');
    text.substr(0, width).copy(at, width);
  }
  char* out_;
  const WireLayout<Field>& layout_;
};

template <class Field>
class FieldReader {
 public:
  FieldReader(std::span<const char> message, const WireLayout<Field>& layout)
      : in_(message.size() >= layout.Length ? PayloadOf(message) : nullptr), layout_(layout) {}

  template <class T>
  void Number(Field f, T& value) const {
    Number(f, 0, value);
  }
  // Element `k` (from 0), taken when it is a number of the field's range
  // that `value` can hold.
  template <class T>
  void Number(Field f, int k, T& value) const {
    const WireField& field = layout_[f];
    int sent = 0;
    if (!Sent(f, k, sent) || sent < field.Low || sent > field.High || !std::in_range<T>(sent)) return;
    value = static_cast<T>(sent);
  }
  // The number as sent, range or none; `fallback` for an element outside
  // the field or digits that make no number.
  int Value(Field f, int k = 0, int fallback = 0) const {
    int sent = 0;
    return Sent(f, k, sent) ? sent : fallback;
  }
  void Flag(Field f, bool& value) const { Flag(f, 0, value); }
  void Flag(Field f, int k, bool& value) const {
    if (const std::uint8_t* at = At(f, k)) value = *at == 'Y';
  }
  void Bit(Field f, bool& value) const {
    if (const std::uint8_t* at = At(f, 0)) value = *at != 0;
  }
  void Double(Field f, double& value) const { Double(f, 0, value); }
  void Double(Field f, int k, double& value) const {
    const std::uint8_t* at = At(f, k);
    if (at == nullptr) return;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | at[i];
    double taken = 0;
    std::memcpy(&taken, &bits, sizeof taken);
    if (taken == taken) value = taken;  // a NaN is dropped
  }
  // The characters of element `k`; empty for an element outside the field.
  std::string_view Text(Field f, int k = 0) const {
    const std::uint8_t* at = At(f, k);
    return at != nullptr ? std::string_view(reinterpret_cast<const char*>(at), layout_[f].Width) : std::string_view();
  }
  template <class FixedText>
  void Line(Field f, FixedText& line) const {
    Line(f, 0, line);
  }
  template <class FixedText>
  void Line(Field f, int k, FixedText& line) const {
    if (At(f, k) != nullptr) line = platform::RightTrimmed(Text(f, k));
  }
  template <class Enum>
  void Code(Field f, Enum& code, int count) const {
    if (At(f, 0) != nullptr) code = CodeFromText(platform::Trimmed(Text(f, 0)), count, code);
  }
  template <class Record>
  void Image(Field f, int k, Record& record) const {
    if (const std::uint8_t* at = At(f, k)) TakeRecord(at, layout_[f].Width, record);
  }
  const std::uint8_t* At(Field f, int k = 0) const {
    std::size_t at = 0;
    return in_ != nullptr && wire::ElementAt(layout_[f], k, at) ? in_ + at : nullptr;
  }
  // Whether the message was long enough to be read at all.
  bool Whole() const { return in_ != nullptr; }

 private:
  bool Sent(Field f, int k, int& sent) const {
    const std::uint8_t* at = At(f, k);
    if (at == nullptr) return false;
    switch (layout_[f].Kind) {
      case WireKind::Byte:
        sent = *at;
        return true;
      case WireKind::SignedByte:
        sent = static_cast<std::int8_t>(*at);
        return true;
      case WireKind::Short:
        sent = ShortAt(at);
        return true;
      case WireKind::Long:
        sent = static_cast<std::int32_t>(wire::Unsigned32(at));
        return true;
      case WireKind::Digits:
        return LeadingDigits(platform::Trimmed(Text(f, k)), sent);
      default:
        return false;
    }
  }
  // The number the digits at the text's start make; false for none.
  static bool LeadingDigits(std::string_view text, int& sent) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sent);
    return error == std::errc() && end != text.data() && text.front() != '-';
  }
  const std::uint8_t* in_;
  const WireLayout<Field>& layout_;
};

}  // namespace zephra::exchange
