// A media package (a zip archive of pictures or sounds) unpacked by the zip
// layer into memory. The sink checks what the layer promises: only bare
// file names, and nothing past the size limits.
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <string>

#include "fuzz/harness/target.h"
#include "platform/libraries/libzip_zip.h"

namespace zephra::fuzz {
namespace {

// Small bounds, so an archive that inflates far never takes the fuzzer's second.
constexpr platform::UnzipLimits kLimits{.EntryBytes = 1 << 20, .ArchiveBytes = 4 << 20};

class CheckingSink : public platform::UnzipSink {
 public:
  bool Begin(const std::string& name) override {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) std::abort();
    entry_ = 0;
    return true;
  }
  bool Write(std::span<const char> bytes) override {
    entry_ += bytes.size();
    if (entry_ > kLimits.EntryBytes) std::abort();
    return true;
  }
  bool End(bool complete) override {
    if (complete) kept_ += entry_;
    if (kept_ > kLimits.ArchiveBytes) std::abort();
    return complete;
  }

 private:
  std::uint64_t entry_ = 0;
  std::uint64_t kept_ = 0;
};

struct Entry {
  const char* name;
  std::string content;
  bool stored = false;  // kept without compression
  bool link = false;
};

// A package like the shipped ones, with the entries the layer refuses.
Bytes Package(const std::vector<Entry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  zip_dir_add(zip, "Stadiums", ZIP_FL_ENC_RAW);
  for (const Entry& entry : entries) {
    zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const auto index = static_cast<zip_uint64_t>(zip_file_add(zip, entry.name, source, ZIP_FL_ENC_RAW));
    if (entry.stored) zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    const zip_uint32_t mode = entry.link ? S_IFLNK | 0777 : S_IFREG | 0644;
    zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16);
  }
  zip_close(zip);
  Bytes bytes;
  if (zip_source_open(buffer) == 0) {
    char chunk[4096];
    zip_int64_t got = 0;
    while ((got = zip_source_read(buffer, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

std::vector<Bytes> Packages() {
  return {Package({{"Stadiums/Cedar Hollow Park.jpg", std::string(300, 'j')},
                   {"Sounds/Cheer.wav", "RIFF....WAVEfmt ", true},
                   {"../escape.txt", "out"},
                   {"Logos/Home.wav", "/etc/passwd", false, true}}),
          Package({{"Crowd.wav", std::string(20000, 'c')}})};
}

const Registration kTarget(__FILE__, {.MaxLength = 16384,
                                      .Use = [](std::span<const std::uint8_t> input) {
                                        CheckingSink sink;
                                        platform::LibzipZip(kLimits).ExtractFlat(input, sink);
                                      },
                                      .MoreSeeds = &Packages});

}  // namespace
}  // namespace zephra::fuzz
