/*
 * Adds up bytes on both write paths it overrides: Replace counts its whole span at once, while
 * OpenForWriting wraps the disk's writer so that each WriteAt adds to the same total. The data
 * still goes on to the real layer.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/files/passing_file_layer.h"

namespace zephra::test {

// The installed file layer, counting the bytes written through it, for
// as long as it lives.
class CountedWrites : public PassingFileLayer {
 public:
  CountedWrites() { store::InstallFileLayer(this); }
  ~CountedWrites() override { store::InstallFileLayer(nullptr); }

  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    // The writer keeps a reference to this total, so it must not be used after the CountedWrites
    // is gone.
    return std::make_unique<Writer>(disk_.OpenForWriting(p), written);
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    disk_.Replace(p, bytes);
  }

  std::size_t written = 0;

 private:
  class Writer : public store::FileWriter {
   public:
    Writer(std::unique_ptr<store::FileWriter> inner, std::size_t& written) : inner_(std::move(inner)), written_(written) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      // Writing the same offset twice counts twice: this measures traffic, not file size.
      written_ += bytes.size();
      inner_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<store::FileWriter> inner_;
    std::size_t& written_;
  };
};

}  // namespace zephra::test
