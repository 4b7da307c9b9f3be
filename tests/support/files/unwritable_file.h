/*
 * Acts as the installed file layer for as long as the object lives. Four writing calls check the
 * file they would change against name_ and throw before the disk is touched; otherwise they go on
 * to disk_.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "support/files/passing_file_layer.h"

namespace zephra::test {

// The disk, but every write to one file fails as on a file made immutable.
class UnwritableFile : public PassingFileLayer {
 public:
  explicit UnwritableFile(std::string name) : name_(std::move(name)) {
    store::InstallFileLayer(this);
  }
  // Installs null rather than the layer that was there before, so two of these must not overlap.
  ~UnwritableFile() override { store::InstallFileLayer(nullptr); }
  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    Refuse(p);
    return disk_.OpenForWriting(p);
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    Refuse(p);
    disk_.Replace(p, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // Only the target is checked: moving the named file away to another name still goes through.
    Refuse(to);
    disk_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& p) override {
    Refuse(p);
    disk_.Remove(p);
  }

 private:
  void Refuse(const std::filesystem::path& p) const {
    if (store::SameIgnoringCase(p.filename().string(), name_)) {
      throw store::FileError(p, "Could not open the file for writing (Operation not permitted)");
    }
  }
  std::string name_;
};

}  // namespace zephra::test
