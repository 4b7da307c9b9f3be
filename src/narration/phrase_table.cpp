#include "narration/phrase_table.h"

#include <algorithm>

namespace zephra::narration {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kPadding(" \0", 2);
  const std::size_t begin = text.find_first_not_of(kPadding);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kPadding) - begin + 1);
}

void PhraseTable::Set(int id, int variant, std::string_view text) {
  // text may be a view of this very entry: build the new bytes aside first.
  std::array<char, kPhraseWidth> bytes = Blanks();
  const std::size_t n = std::min(text.size(), bytes.size());
  std::copy_n(text.begin(), n, bytes.begin());
  Entry& e = entries_(variant, id);
  e.bytes = bytes;
  e.length = static_cast<std::uint8_t>(n);
}

}  // namespace zephra::narration
