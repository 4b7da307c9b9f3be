#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What a file list shows: the files of one folder that match a pattern.
namespace zephra::platform {

// Whether a file name matches a pattern of "*" (any run of characters),
// "?" (any one character) and plain characters, ignoring ASCII case, as the
// files come from a system that ignores it. Several patterns may be joined
// by ";" ("*.jpg;*.bmp").
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The names of the regular files directly in `folder` that match `pattern`,
// sorted ignoring case; none when the folder cannot be read.
std::vector<std::string> FolderFiles(const std::filesystem::path& folder, std::string_view pattern);

}  // namespace zephra::platform
