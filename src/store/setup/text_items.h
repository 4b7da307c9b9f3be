#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small text files of the program (drive marker, recent leagues, edition
// markers) hold items one a line: a quoted item runs to its closing quote, a
// bare item to the next comma or line end, trimmed of blanks.
namespace zephra::store {

std::vector<std::string> ReadItems(std::string_view text);

// The whole text of a file: empty when the file is missing, nothing when it
// is there but cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// The items of a file; a missing or unreadable file has none.
std::vector<std::string> ReadItemsFromFile(const std::filesystem::path& path);

// One item written with quotes, as a line.
std::string QuotedItemLine(std::string_view item);

}  // namespace zephra::store
