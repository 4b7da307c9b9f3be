#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zephra::store {

// A league or program file could not be written (or a needed file could not
// be read). The operation stops and the caller tells the user.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& path, const std::string& what)
      : std::runtime_error(what + ": " + path.string()), path_(path) {}
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zephra::store
