/*
 * Builds report lines in a buffer that EndLine moves to the finished list, and cuts or pads texts
 * to field widths, taking a negative width as 0.
 */
#include "store/basics/line_writer.h"

#include <algorithm>

namespace zephra::store {

void LineWriter::TabTo(int column) {
  // Column 10 needs 9 characters before it; a line of exactly 9 stays as it is.
  const auto target = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (current_.size() > target) EndLine();
  current_.append(target - current_.size(), ' ');
}

void LineWriter::EndLine() {
  lines_.push_back(std::move(current_));
  // A moved-from string has no specified content, so it is emptied explicitly.
  current_.clear();
}

std::string RightJustified(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(std::max(0, width));
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string LeftPadded(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(std::max(0, width));
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(text) + std::string(w - text.size(), ' ');
}

std::string_view Left(std::string_view text, int width) {
  return text.substr(0, static_cast<std::size_t>(std::max(0, width)));
}

}  // namespace zephra::store
