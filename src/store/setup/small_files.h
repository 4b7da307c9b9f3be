#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small checks on single files of the data tree.
namespace zephra::store {

// Deletes a picture (".jpg", ".jpeg", ".wmf" or ".bmp", any case) named in a
// league file when it is shorter than 50 bytes: too short to be a real
// picture. Other names, and names that are not plain file names, are left.
void DeleteTinyPicture(const std::filesystem::path& folder, std::string_view name);

// True when the named file holds at least 10 bytes; a shorter file is deleted.
bool RemoveEmptyFile(const std::filesystem::path& folder, std::string_view name);

// The running operating system's name and version, also kept in
// `WindowsVersionName`.
std::string GetWindowsVersion();

}  // namespace zephra::store
