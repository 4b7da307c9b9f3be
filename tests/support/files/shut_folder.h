#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/files/file_error.h"
#include "support/files/passing_file_layer.h"

namespace zephra::test {

// A folder the user may not look into: its mode is 000 while this lives.
// Run as root, the disk denies nothing of the sort, so the program's files
// then meet the refusals a user who does not own it meets: inside it
// nothing can be sized, read, listed, made or written. The folder itself
// is still there.
class ShutFolder : public PassingFileLayer {
 public:
  explicit ShutFolder(std::filesystem::path folder)
      : folder_(std::move(folder)), mode_(std::filesystem::status(folder_).permissions()) {
    std::filesystem::permissions(folder_, std::filesystem::perms::none);
    if (::geteuid() == 0) store::InstallFileLayer(this);
  }
  ~ShutFolder() override {
    if (&store::Files() == this) store::InstallFileLayer(&disk_);
    std::filesystem::permissions(folder_, mode_);
  }

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& p) override {
    return Inside(p) ? std::nullopt : disk_.FileSize(p);
  }
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& p) override {
    return Inside(p) ? std::filesystem::file_time_type{} : disk_.WriteTime(p);
  }
  store::ReadStatus Read(const std::filesystem::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    bytes.clear();
    return Inside(p) ? store::ReadStatus::Failed : disk_.Read(p, offset, count, bytes);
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
    Refuse(from);
    Refuse(to);
    disk_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& p) override {
    Refuse(p);
    disk_.Remove(p);
  }
  void Truncate(const std::filesystem::path& p, std::uint64_t size) override {
    Refuse(p);
    disk_.Truncate(p, size);
  }
  bool IsFolder(const std::filesystem::path& f) override { return !Inside(f) && disk_.IsFolder(f); }
  void MakeFolder(const std::filesystem::path& f) override {
    if (!Inside(f)) disk_.MakeFolder(f);
  }
  std::vector<std::string> FileNames(const std::filesystem::path& f) override {
    return Listed(f) ? disk_.FileNames(f) : std::vector<std::string>{};
  }
  std::optional<std::vector<std::string>> FolderNames(const std::filesystem::path& f) override {
    return Listed(f) ? disk_.FolderNames(f) : std::nullopt;
  }
  std::optional<std::string> FindIgnoringCase(const std::filesystem::path& f, std::string_view name) override {
    return Listed(f) ? disk_.FindIgnoringCase(f, name) : std::nullopt;
  }

 private:
  // Below the folder, however the path spells its end.
  bool Inside(const std::filesystem::path& p) const {
    const std::string folder = std::filesystem::path(folder_).lexically_normal().string();
    std::string path = p.lexically_normal().string();
    return path.size() > folder.size() + 1 && path.starts_with(folder + (folder.ends_with('/') ? "" : "/"));
  }
  // The folder itself and everything below it cannot be listed.
  bool Listed(const std::filesystem::path& f) const {
    return !Inside(f) && std::filesystem::path(f / "").lexically_normal() != std::filesystem::path(folder_ / "").lexically_normal();
  }
  void Refuse(const std::filesystem::path& p) const {
    if (Inside(p)) throw store::FileError(p, "Could not open the file (Permission denied)");
  }

  std::filesystem::path folder_;
  std::filesystem::perms mode_;
};

}  // namespace zephra::test
