#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Small text helpers every area shares: trimming, padding, and whether a
// value is one of a list. A trimmed text is a view into its argument: no
// copy, so the game step may trim; keep the argument alive while it is used.
namespace zephra::platform {

// The characters for which `pad` holds dropped at the end of `text`, or at
// both ends.
template <class Pad>
constexpr std::string_view RightTrimmedIf(std::string_view text, Pad pad) {
  while (!text.empty() && pad(text.back())) text.remove_suffix(1);
  return text;
}
template <class Pad>
constexpr std::string_view TrimmedIf(std::string_view text, Pad pad) {
  while (!text.empty() && pad(text.front())) text.remove_prefix(1);
  return RightTrimmedIf(text, pad);
}

// A blank; and a record field's padding: blanks, or the zero bytes of a field
// never written. Compared by hand: trimming runs over every name and phrase
// read, where a search in a set of padding characters costs more.
inline constexpr auto IsBlank = [](char c) { return c == ' '; };
inline constexpr auto IsRecordPad = [](char c) { return c == ' ' || c == '\0'; };

// Blanks dropped at both ends; at the end only; at the start only.
constexpr std::string_view Trimmed(std::string_view text) { return TrimmedIf(text, IsBlank); }
constexpr std::string_view RightTrimmed(std::string_view text) { return RightTrimmedIf(text, IsBlank); }
constexpr std::string_view LeftTrimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// A record text without its padding at both ends; at the end only, leading
// blanks kept (they may be part of a column-laid line).
constexpr std::string_view TrimmedText(std::string_view raw) { return TrimmedIf(raw, IsRecordPad); }
constexpr std::string_view RightTrimmedText(std::string_view raw) { return RightTrimmedIf(raw, IsRecordPad); }

// The characters of `pads` dropped at both ends, or at the end only.
constexpr std::string_view TrimmedOf(std::string_view text, std::string_view pads) {
  return TrimmedIf(text, [pads](char c) { return pads.find(c) != std::string_view::npos; });
}
constexpr std::string_view RightTrimmedOf(std::string_view text, std::string_view pads) {
  return RightTrimmedIf(text, [pads](char c) { return pads.find(c) != std::string_view::npos; });
}

// `text` padded with blanks, or cut, to exactly `width` characters.
inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Whether `value` equals one of `values`: a word of a list, a code of a set,
// given as a table or a braced list.
template <class T, class Values>
constexpr bool OneOf(const T& value, const Values& values) {
  for (const auto& v : values) {
    if (v == value) return true;
  }
  return false;
}
template <class T, class U>
constexpr bool OneOf(const T& value, std::initializer_list<U> values) {
  return OneOf<T, std::initializer_list<U>>(value, values);
}

}  // namespace zephra::platform
