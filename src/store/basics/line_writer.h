#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text reports are lines of fixed-width fields: a writer that builds them
// line by line, and the field helpers that fit a text to its width.
namespace zephra::store {

class LineWriter {
 public:
  void Write(std::string_view text) { current_ += text; }
  void Write(char c) { current_ += c; }
  // Blanks up to print column `column` (counted from 1); when the line
  // already reaches beyond it, the line ends and the next one is padded to
  // the column.
  void TabTo(int column);
  void EndLine();
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }
  // The finished lines; the line still being written is not among them.
  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

// Right-aligned in `width`: blanks in front, or the last `width` characters.
std::string RightJustified(std::string_view text, int width);
// Left-aligned in `width`: blanks after, or the first `width` characters.
std::string LeftPadded(std::string_view text, int width);
// The first `width` characters.
std::string_view Left(std::string_view text, int width);

}  // namespace zephra::store
