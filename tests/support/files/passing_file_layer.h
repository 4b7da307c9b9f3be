#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/files/file_layer.h"

namespace zephra::test {

// A file layer that passes every call to the layer below it, the one
// installed when it was made unless another is given; a test's layer
// overrides only the calls it changes. The calls a layer may leave to the
// base class (a rename, a write at an offset, ...) stay with it, so they
// still reach the overrides.
class PassingFileLayer : public store::FileLayer {
 public:
  explicit PassingFileLayer(store::FileLayer& below = store::Files()) : disk_(below) {}
  PassingFileLayer(const PassingFileLayer&) = delete;
  PassingFileLayer& operator=(const PassingFileLayer&) = delete;

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& p) override { return disk_.FileSize(p); }
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& p) override { return disk_.WriteTime(p); }
  store::ReadStatus Read(const std::filesystem::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    return disk_.Read(p, offset, count, bytes);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    return disk_.OpenForWriting(p);
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    disk_.Replace(p, bytes);
  }
  void Remove(const std::filesystem::path& p) override { disk_.Remove(p); }
  bool IsFolder(const std::filesystem::path& f) override { return disk_.IsFolder(f); }
  void MakeFolder(const std::filesystem::path& f) override { disk_.MakeFolder(f); }
  std::vector<std::string> FileNames(const std::filesystem::path& f) override { return disk_.FileNames(f); }

 protected:
  store::FileLayer& disk_;
};

}  // namespace zephra::test
