#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files/zip.h"

namespace zephra::platform {

// Where unpacked files go, one at a time.
class UnzipSink {
 public:
  virtual ~UnzipSink() = default;
  // Starts a file under its bare name; false refuses it.
  virtual bool Begin(const std::string& name) = 0;
  // The next bytes of the file begun; false stops it.
  virtual bool Write(std::span<const char> bytes) = 0;
  // Ends the file begun: keeps it when complete, drops it otherwise. False
  // when it could not be kept.
  virtual bool End(bool complete) = 0;
};

// How much an archive may unpack to: an entry larger than either bound, or
// one that would take the whole archive past its bound, is refused.
struct UnzipLimits {
  std::uint64_t EntryBytes = std::uint64_t{64} << 20;
  std::uint64_t ArchiveBytes = std::uint64_t{1} << 30;
};

// Zip archives through libzip.
class LibzipZip : public Zip {
 public:
  explicit LibzipZip(UnzipLimits limits = {}) : limits_(limits) {}

  UnzipReport ExtractFlat(const std::filesystem::path& archive,
                          const std::filesystem::path& folder) override;
  UnzipReport ExtractEntry(const std::filesystem::path& archive, const std::filesystem::path& folder,
                           const std::string& name) override;
  // The same for an archive held in memory, each file into sink.
  UnzipReport ExtractFlat(std::span<const std::uint8_t> archive, UnzipSink& sink);
  bool ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files) override;

 private:
  UnzipLimits limits_;
};

}  // namespace zephra::platform
