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

}  // namespace zephra::store
