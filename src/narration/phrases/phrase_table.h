#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text_helpers.h"
#include "store/records/indexed_array.h"

namespace zephra::narration {

inline constexpr int kPhraseIds = 500;
inline constexpr int kPhraseIdsInUse = 402;
inline constexpr int kPhraseVariants = 10;
// A phrase is stored, read and written as a 40-character text.
inline constexpr int kPhraseWidth = 40;

using platform::TrimmedText;

// The wordings of the play-by-play: variants 1..10 of phrase ids 1..500,
// each a fixed 40-character text. The game reads them in place on every
// play, so a lookup is a view into the table and nothing is copied.
class PhraseTable {
 public:
  // The text of one variant, without the blanks that fill it out.
  std::string_view Text(int id, int variant) const {
    const Entry& e = entries_(variant, id);
    return std::string_view(e.bytes.data(), e.length);
  }
  // The variant as its phrase-file record holds it: 40 characters, blank-filled.
  std::string_view Record(int id, int variant) const {
    const Entry& e = entries_(variant, id);
    return std::string_view(e.bytes.data(), e.bytes.size());
  }
  // Stores text, cut to 40 characters.
  void Set(int id, int variant, std::string_view text);

 private:
  static constexpr std::array<char, kPhraseWidth> Blanks() {
    std::array<char, kPhraseWidth> blanks{};
    blanks.fill(' ');
    return blanks;
  }
  struct Entry {
    std::array<char, kPhraseWidth> bytes = Blanks();
    std::uint8_t length = 0;
  };
  // Variant fastest, as the phrase file lays the records out.
  store::Array2<Entry, 1, kPhraseVariants, 1, kPhraseIds> entries_;
};

}  // namespace zephra::narration
