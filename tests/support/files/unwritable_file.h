#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"

namespace zephra::test {

// The disk, but every write to one file fails as on a file made immutable.
class UnwritableFile : public store::FileLayer {
 public:
  explicit UnwritableFile(std::string name) : disk_(store::Files()), name_(std::move(name)) {
    store::InstallFileLayer(this);
  }
  ~UnwritableFile() override { store::InstallFileLayer(nullptr); }
  UnwritableFile(const UnwritableFile&) = delete;
  UnwritableFile& operator=(const UnwritableFile&) = delete;

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& p) override { return disk_.FileSize(p); }
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& p) override { return disk_.WriteTime(p); }
  store::ReadStatus Read(const std::filesystem::path& p, std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& bytes) override {
    return disk_.Read(p, offset, count, bytes);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    Refuse(p);
    return disk_.OpenForWriting(p);
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    Refuse(p);
    disk_.Replace(p, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Refuse(to);
    disk_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& p) override {
    Refuse(p);
    disk_.Remove(p);
  }
  bool IsFolder(const std::filesystem::path& f) override { return disk_.IsFolder(f); }
  void MakeFolder(const std::filesystem::path& f) override { disk_.MakeFolder(f); }
  std::vector<std::string> FileNames(const std::filesystem::path& f) override { return disk_.FileNames(f); }

 private:
  void Refuse(const std::filesystem::path& p) const {
    if (store::SameIgnoringCase(p.filename().string(), name_)) {
      throw store::FileError(p, "Could not open the file for writing (Operation not permitted)");
    }
  }
  store::FileLayer& disk_;
  std::string name_;
};

}  // namespace zephra::test
