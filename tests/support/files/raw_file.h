#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zephra::test {

// A file's bytes as a string (empty when it is missing).
inline std::string ReadRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes bytes as the whole file, creating its folder.
inline void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zephra::test
