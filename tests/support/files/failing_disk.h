#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/files/file_error.h"
#include "support/files/passing_file_layer.h"

namespace zephra::test {

// The disk, failing from its nth write on. Full: from then on every write
// that needs more room throws (a new or longer file, a file replaced
// whole), while bytes written over a file's own go in, as on a full disk. Killed: the nth write throws and neither it nor
// any later one reaches the disk, as when the process dies there; what the
// program does after it is lost, and only a fresh open shows what is left.
class FailingDisk : public PassingFileLayer {
 public:
  enum class Mode { Full, Killed };

  FailingDisk(std::size_t failAt, Mode mode) : failAt_(failAt), mode_(mode) {
    store::InstallFileLayer(this);
  }
  ~FailingDisk() override { store::InstallFileLayer(nullptr); }

  // The writes asked for so far, failed or not: on a full disk those that
  // need more room, else all of them.
  std::size_t Writes() const { return writes_; }
  // Fails from the nth write asked for from now on, as the mode fails.
  void FailFrom(std::size_t nth) { failAt_ = writes_ + nth; }
  bool Failed() const { return writes_ >= failAt_; }

  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& p) override {
    if (Dead()) return std::make_unique<Writer>(*this, p, nullptr);
    return std::make_unique<Writer>(*this, p, disk_.OpenForWriting(p));
  }
  void Replace(const std::filesystem::path& p, std::span<const std::uint8_t> bytes) override {
    if (Pass(p, true)) disk_.Replace(p, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Pass(to, false)) disk_.Rename(from, to);
  }
  void Remove(const std::filesystem::path& p) override {
    if (Pass(p, false)) disk_.Remove(p);
  }
  void Truncate(const std::filesystem::path& p, std::uint64_t size) override {
    if (Pass(p, false)) disk_.Truncate(p, size);
  }
  void MakeFolder(const std::filesystem::path& f) override {
    if (!Dead()) disk_.MakeFolder(f);
  }
  std::optional<std::vector<std::string>> FolderNames(const std::filesystem::path& f) override {
    return disk_.FolderNames(f);
  }

 private:
  class Writer : public store::FileWriter {
   public:
    Writer(FailingDisk& disk, std::filesystem::path path, std::unique_ptr<store::FileWriter> inner)
        : disk_(disk), path_(std::move(path)), inner_(std::move(inner)) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      const bool grows = offset + bytes.size() > disk_.disk_.FileSize(path_).value_or(0);
      if (disk_.Pass(path_, grows) && inner_ != nullptr) inner_->WriteAt(offset, bytes);
    }

   private:
    FailingDisk& disk_;
    std::filesystem::path path_;
    std::unique_ptr<store::FileWriter> inner_;
  };

  bool Dead() const { return mode_ == Mode::Killed && Failed(); }

  // Whether the write goes to the disk: before the failing one it does; a
  // full disk refuses the rest, a dead process neither writes nor tells.
  bool Pass(const std::filesystem::path& p, bool needsRoom) {
    if (Dead()) return false;
    if (mode_ == Mode::Full && !needsRoom) return true;
    if (++writes_ < failAt_) return true;
    throw store::FileError(p, mode_ == Mode::Full ? "Could not write the file (No space left on device)"
                                                  : "The program was stopped");
  }

  std::size_t writes_ = 0;
  std::size_t failAt_;
  Mode mode_;
};

}  // namespace zephra::test
