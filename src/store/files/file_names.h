#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zephra::store {

// The path of name inside folder. When no file has that exact spelling but
// one differs only in letter case (league folders copied from Windows), that
// file is used; otherwise the exact spelling, for creating it.
std::filesystem::path ResolveFileName(const std::filesystem::path& folder, std::string_view name);
// The same for a whole path: a path whose file is found under its own
// spelling comes back as it is, with no splitting and joining.
std::filesystem::path ResolveFilePath(std::filesystem::path path);

// Whether two names are equal but for letter case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// A name taken from data (a team city, a league title) made into one plain
// path component: separators and characters that are not allowed in file
// names become blanks, and "." and ".." give an empty name.
std::string CleanFileName(std::string_view name);

// True when name is a plain file name: not empty, no separator, not "." or "..".
bool IsPlainFileName(std::string_view name);

// True when a league folder's name ends with "PROJECTION" in any letter
// case, with or without a trailing separator. Allocates nothing.
bool IsProjectionFolder(std::string_view folder);

// Whether a league is a projection season: its folder path, longer than 12
// characters, holds "PROJECTION" in any letter case. Allocates nothing.
bool IsProjectionLeague(std::string_view folder);

// Replaces a file whole: writes a temporary file beside it and renames it over
// the old one, so an interrupted save never leaves half a file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zephra::store
