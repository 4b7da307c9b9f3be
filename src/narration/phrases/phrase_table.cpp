#include "narration/phrases/phrase_table.h"

#include <algorithm>

namespace zephra::narration {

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
