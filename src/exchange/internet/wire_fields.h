#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "exchange/internet/message_bytes.h"
#include "platform/text_helpers.h"

// The two walkers of a message's fields: the writer puts the sender's
// state into the payload, the reader takes it back out on the other side.
// A field list walked by both keeps the two sides' layouts one. The reader
// drops a number outside the range its field allows, so nothing a peer
// sends indexes a table unchecked.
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

class FieldWriter {
 public:
  explicit FieldWriter(char* out) : out_(out) {}
  void Byte(std::size_t at, int value, int = 0, int = 255) { out_[at] = static_cast<char>(ClampedByte(value)); }
  void Short(std::size_t at, int value, int = -32768, int = 32767) { PutShort(out_ + at, value); }
  void Flag(std::size_t at, bool value) { out_[at] = value ? 'Y' : 'N'; }
  void Bit(std::size_t at, bool value) { out_[at] = value ? 1 : 0; }
  void Double(std::size_t at, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out_[at + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  void Text(std::size_t at, std::size_t width, std::string_view text) {
    std::fill_n(out_ + at, width, ' ');
    text.substr(0, width).copy(out_ + at, width);
  }
  template <class FixedText>
  void Line(std::size_t at, std::size_t width, const FixedText& line) {
    Text(at, width, line.View());
  }
  template <class Enum>
  void Code(std::size_t at, std::size_t width, Enum code, int) {
    Text(at, width, CodeText(code));
  }

 private:
  char* out_;
};

class FieldReader {
 public:
  explicit FieldReader(const std::uint8_t* in) : in_(in) {}
  void Byte(std::size_t at, int& value, int lo = 0, int hi = 255) { Take(in_[at], value, lo, hi); }
  void Short(std::size_t at, int& value, int lo = -32768, int hi = 32767) { Take(ShortAt(in_ + at), value, lo, hi); }
  void Flag(std::size_t at, bool& value) { value = in_[at] == 'Y'; }
  void Bit(std::size_t at, bool& value) { value = in_[at] != 0; }
  void Double(std::size_t at, double& value) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | in_[at + static_cast<std::size_t>(i)];
    double taken = 0;
    std::memcpy(&taken, &bits, sizeof taken);
    if (taken == taken) value = taken;  // a NaN is dropped
  }
  std::string_view Text(std::size_t at, std::size_t width) const {
    return std::string_view(reinterpret_cast<const char*>(in_) + at, width);
  }
  template <class FixedText>
  void Line(std::size_t at, std::size_t width, FixedText& line) {
    line = platform::RightTrimmed(Text(at, width));
  }
  template <class Enum>
  void Code(std::size_t at, std::size_t width, Enum& code, int count) {
    code = CodeFromText(platform::Trimmed(Text(at, width)), count, code);
  }

 private:
  static void Take(int sent, int& value, int lo, int hi) {
    if (sent >= lo && sent <= hi) value = sent;
  }
  const std::uint8_t* in_;
};

}  // namespace zephra::exchange
