/*
 * Compares keys with stored texts, where blanks and zero bytes both count as padding.
 */
#include "store/team_load/repairs/fix_up_keys.h"

#include <cctype>

namespace zephra::store {

namespace {

bool IsPad(char c) { return c == ' ' || c == '\0'; }

}  // namespace

// Trims the stored text alone, so a key with outer blanks never matches.
bool SameText(std::string_view stored, std::string_view key) {
  while (!stored.empty() && IsPad(stored.front())) stored.remove_prefix(1);
  while (!stored.empty() && IsPad(stored.back())) stored.remove_suffix(1);
  return stored == key;
}

bool SamePrefix(std::string_view stored, std::string_view prefix, std::size_t width) {
  // Positions past either end count as blanks: stored "Bos" matches prefix "Bos" at width 8.
  for (std::size_t i = 0; i < width; ++i) {
    const char have = i < stored.size() && !IsPad(stored[i]) ? stored[i] : ' ';
    const char want = i < prefix.size() ? prefix[i] : ' ';
    if (have != want) return false;
  }
  return true;
}

std::string UpperText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace zephra::store
