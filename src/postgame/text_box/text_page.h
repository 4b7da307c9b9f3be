#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_helpers.h"

// A fixed-width page built line by line, and the number texts its columns
// are made of.
namespace zephra::postgame::text_box {

class TextPage {
 public:
  void Write(std::string_view text) { current_ += text; }
  void Write(char c) { current_ += c; }
  // Blanks up to `column`; past it, the rest goes on at `column` of a new line.
  void TabTo(int column);
  void EndLine();
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }
  std::vector<std::string>& Lines() { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

// The number as text: a leading blank when it is not negative (" 7", "-2").
std::string Untrimmed(long long n);
// The number as text, no blank ("7").
std::string Trimmed(long long n);
// " 7" for 0..9, the trimmed number otherwise.
std::string TwoWide(long long n);
// "  7" for 0..9, " 12" from 10 on, nothing for a negative count.
std::string ThreeWide(long long n);
// Blanks in front, then the last `width` characters.
std::string RightJustified(std::string_view text, int width);
// Blanks after, then the first `width` characters.
std::string LeftPadded(std::string_view text, int width);
std::string_view Left(std::string_view text, int width);
using platform::RightTrimmedText;

}  // namespace zephra::postgame::text_box
