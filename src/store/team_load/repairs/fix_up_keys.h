#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the fix-up rows compare their keys with stored texts.
namespace zephra::store {

// Whether a stored text, trimmed, is `key`.
bool SameText(std::string_view stored, std::string_view key);

// Whether the first `width` characters of a stored text are `prefix` padded
// with blanks to that width.
bool SamePrefix(std::string_view stored, std::string_view prefix, std::size_t width);

// The text in capitals.
std::string UpperText(std::string text);

}  // namespace zephra::store
