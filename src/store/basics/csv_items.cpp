#include "store/basics/csv_items.h"

#include <utility>

#include "platform/text_helpers.h"

namespace zephra::store {

namespace {

constexpr std::string_view kBlankTab = " \t";

// The line a position of the text lies on, counted as the walk moves on: a
// line ends at CR LF, LF or a lone CR.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int At(std::size_t position) {
    for (; counted_ < position; ++counted_) {
      const char c = text_[counted_];
      const bool crBeforeLf = c == '\r' && counted_ + 1 < text_.size() && text_[counted_ + 1] == '\n';
      if (c == '\n' || (c == '\r' && !crBeforeLf)) ++line_;
    }
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  int line_ = 1;
};

// Hands each item to take(item, line it starts on, whether it ends its line).
template <class Take>
void WalkItems(std::string_view text, Take take) {
  LineCounter lines(text);
  std::size_t i = 0;
  bool afterComma = false;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '\r' || text[i] == '\n') && !afterComma) {
      ++i;  // a blank line holds no item
      continue;
    }
    const int line = lines.At(i);
    std::string item;
    if (i < text.size() && text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      item = std::string(text.substr(i + 1, (close == std::string_view::npos ? text.size() : close) - i - 1));
      i = close == std::string_view::npos ? text.size() : close + 1;
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
      item = platform::TrimmedOf(text.substr(start, i - start), kBlankTab);
    }
    afterComma = i < text.size() && text[i] == ',';
    take(std::move(item), line, !afterComma);
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
    }
  }
  if (afterComma) take(std::string{}, lines.At(text.size()), true);
}

}  // namespace

std::vector<std::string> ReadCsvItems(std::string_view text) {
  std::vector<std::string> items;
  WalkItems(text, [&](std::string item, int, bool) { items.push_back(std::move(item)); });
  return items;
}

std::vector<CsvLine> ReadCsvLines(std::string_view text) {
  std::vector<CsvLine> lines;
  bool lineOpen = false;
  WalkItems(text, [&](std::string item, int line, bool endsLine) {
    if (!lineOpen) lines.push_back({line, {}});
    lines.back().Items.push_back(std::move(item));
    lineOpen = !endsLine;
  });
  return lines;
}

}  // namespace zephra::store
