#include "store/basics/csv_items.h"

#include "platform/text_helpers.h"

namespace zephra::store {

namespace {

constexpr std::string_view kBlankTab = " \t";

}  // namespace

std::vector<std::string> ReadCsvItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  bool afterComma = false;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '\r' || text[i] == '\n') && !afterComma) {
      ++i;  // a blank line holds no item
      continue;
    }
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
    items.push_back(item);
    afterComma = i < text.size() && text[i] == ',';
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
    }
  }
  if (afterComma) items.emplace_back();
  return items;
}

}  // namespace zephra::store
