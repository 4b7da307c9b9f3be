#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text read as one stream of items, lines and commas alike
// ending an item: the schedule's text file, player spreadsheets.
namespace zephra::store {

// The items of a text in order: quotes around an item are removed (a
// quoted item may hold commas), blanks and tabs around a bare item dropped,
// blank lines skipped; a comma at the very end adds an empty item.
std::vector<std::string> ReadCsvItems(std::string_view text);

// The same items, line by line: each line that holds an item, numbered as
// the text's lines are (the first is 1, blank lines counted). A quoted item
// may run over a line end; its line is the one it starts on.
struct CsvLine {
  int Number = 0;
  std::vector<std::string> Items;
};
std::vector<CsvLine> ReadCsvLines(std::string_view text);

}  // namespace zephra::store
