/*
 * Grows one current line and moves it to the finished list at EndLine; until then Lines() does not
 * show it. The number helpers pad small values but do not cut large ones, so 100 from ThreeWide
 * takes four characters.
 */
#include "postgame/text_box/text_page.h"

#include "game/parts/number_text.h"

namespace zephra::postgame::text_box {

void TextPage::TabTo(int column) {
  const auto target = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  // Text that ends right before the column stays on its line: for column 30 that is 29 characters,
  // while a 30th forces a new line.
  if (current_.size() > target) EndLine();
  current_.append(target - current_.size(), ' ');
}

void TextPage::EndLine() {
  lines_.push_back(std::move(current_));
  // A moved-from string has an unspecified value, so it is cleared before reuse.
  current_.clear();
}

std::string Trimmed(long long n) { return std::string(game::NumberText(n).View()); }

std::string Untrimmed(long long n) { return n < 0 ? Trimmed(n) : " " + Trimmed(n); }

std::string TwoWide(long long n) { return n >= 0 && n <= 9 ? Untrimmed(n) : Trimmed(n); }

std::string ThreeWide(long long n) {
  if (n < 0) return {};
  return n <= 9 ? "  " + Trimmed(n) : Untrimmed(n);
}

std::string RightJustified(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  // Cuts from the front: "12345" in width 3 gives "345".
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string LeftPadded(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(text) + std::string(w - text.size(), ' ');
}

std::string_view Left(std::string_view text, int width) { return text.substr(0, static_cast<std::size_t>(width)); }

}  // namespace zephra::postgame::text_box
