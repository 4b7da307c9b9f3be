#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zephra::store {

// One spelling of a path for the tables that keep files by path, so "a//b",
// "a/./b" and "a/b/" find what "a/b" finds. The key is a view of the path
// itself, or of buffer when the path had to be normalized: a lookup by an
// ordinary path allocates nothing.
std::string_view PathKey(const std::filesystem::path& path, std::string& buffer);

// Whether two paths name the same place by their keys.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zephra::store
