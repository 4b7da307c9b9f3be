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

// The installed file layer, counting the bytes written through it, for
// as long as it lives.
class CountedWrites : public store::FileLayer {
 public:
  CountedWrites() : disk_(store::Files()) { store::InstallFileLayer(this); }
  ~CountedWrites() override { store::InstallFileLayer(nullptr); }
  CountedWrites(const CountedWrites&) = delete;
  CountedWrites& operator=(const CountedWrites&) = delete;

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& p) override { return disk_.FileSize(p); }
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& p) override { return disk_.WriteTime(p); }
  store::ReadStatus Read(const std::filesystem::path& p, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override {
    return disk_.Read(p, offset, count, bytes);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    return std::make_unique<Writer>(disk_.OpenForWriting(p), written);
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    disk_.Replace(p, bytes);
  }
  void Remove(const std::filesystem::path& p) override { disk_.Remove(p); }
  bool IsFolder(const std::filesystem::path& f) override { return disk_.IsFolder(f); }
  void MakeFolder(const std::filesystem::path& f) override { disk_.MakeFolder(f); }
  std::vector<std::string> FileNames(const std::filesystem::path& f) override { return disk_.FileNames(f); }

  std::size_t written = 0;

 private:
  class Writer : public store::FileWriter {
   public:
    Writer(std::unique_ptr<store::FileWriter> inner, std::size_t& written) : inner_(std::move(inner)), written_(written) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      written_ += bytes.size();
      inner_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<store::FileWriter> inner_;
    std::size_t& written_;
  };
  store::FileLayer& disk_;
};

}  // namespace zephra::test
