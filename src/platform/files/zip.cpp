/*
 * Hands out the installed zip implementation, or one that neither packs nor unpacks while none is
 * set.
 */
#include "platform/files/zip.h"

namespace zephra::platform {

namespace {

class NoZip : public Zip {
 public:
  UnzipReport ExtractFlat(const std::filesystem::path&, const std::filesystem::path&) override {
    // The default report has Opened false, which tells this case from an archive that was read but
    // held no entries.
    return UnzipReport{};
  }
  UnzipReport ExtractEntry(const std::filesystem::path&, const std::filesystem::path&, const std::string&) override {
    return UnzipReport{};
  }
  bool ZipFiles(const std::filesystem::path&, const std::vector<std::filesystem::path>&) override { return false; }
};

NoZip& Fallback() {
  static NoZip fallback;
  return fallback;
}

Zip*& Installed() {
  static Zip* installed = nullptr;
  return installed;
}

}  // namespace

Zip& CurrentZip() { return Installed() != nullptr ? *Installed() : Fallback(); }

void InstallZip(Zip* zip) { Installed() = zip; }

}  // namespace zephra::platform
