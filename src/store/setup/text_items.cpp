/*
 * Splits small text files into items and writes single items in the quoted form that the splitter
 * reads. Reading goes from file to text to items, and a failed read ends as an empty list.
 */
#include "store/setup/text_items.h"

#include "store/files/file_layer.h"

namespace zephra::store {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

std::vector<std::string> ReadItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (true) {
    while (i < n && (IsBlank(text[i]) || IsLineEnd(text[i]))) ++i;
    if (i >= n) break;
    std::string item;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      // Without a closing quote the item takes the rest of the text, line ends included.
      const std::size_t end = close == std::string_view::npos ? n : close;
      item = std::string(text.substr(i + 1, end - i - 1));
      i = end == n ? n : end + 1;
      while (i < n && IsBlank(text[i])) ++i;
    } else {
      const std::size_t start = i;
      while (i < n && text[i] != ',' && !IsLineEnd(text[i])) ++i;
      std::size_t end = i;
      while (end > start && IsBlank(text[end - 1])) --end;
      item = std::string(text.substr(start, end - start));
    }
    // One comma is used up per item, so "a,,b" gives "a", "" and "b", while "a," gives only "a".
    if (i < n && text[i] == ',') ++i;
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

std::vector<std::string> ReadItemsFromFile(const std::filesystem::path& path) {
  return ReadItems(ReadTextFile(path).value_or(std::string()));
}

// The quotes keep commas and outer blanks inside the item when it is read back.
std::string QuotedItemLine(std::string_view item) { return "\"" + std::string(item) + "\"\n"; }

}  // namespace zephra::store
