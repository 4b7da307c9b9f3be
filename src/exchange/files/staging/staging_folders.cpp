#include "exchange/files/staging/staging_folders.h"

#include <system_error>
#include <utility>

#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStagingName = ".zephra-install";

// ".zephra-install", or it followed by "-" and a package's number.
bool IsStagingName(const std::string& name) {
  if (!name.starts_with(kStagingName)) return false;
  const std::string_view tag = std::string_view(name).substr(kStagingName.size());
  if (tag.empty()) return true;
  if (tag.size() < 2 || tag.front() != '-') return false;
  for (const char c : tag.substr(1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void ClearIn(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code removed;
    if (IsStagingName(it->path().filename().string())) fs::remove_all(it->path(), removed);
  }
}

}  // namespace

StagingFolder::StagingFolder(const fs::path& parent, const std::string& tag)
    : path_(parent / (std::string(kStagingName) + (tag.empty() ? "" : "-" + tag))) {
  std::error_code ec;
  fs::remove_all(path_, ec);
  fs::create_directories(path_, ec);
}

StagingFolder::~StagingFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

StagingFolder::StagingFolder(StagingFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

void ClearLeftStagingFolders() {
  const store::LeagueFolders& folders = store::Folders();
  for (const fs::path& folder : {folders.DataRoot / store::kSeasonsFolderName, folders.LogoFolder,
                                 folders.UniformFolder, folders.SoundFolder}) {
    ClearIn(folder);
  }
  // Photos install into the shared folder or a league's own below it.
  const fs::path photos = folders.DataRoot / store::kPhotoFolderName;
  ClearIn(photos);
  std::error_code ec;
  for (fs::directory_iterator it(photos, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_directory(kind) && !it->is_symlink(kind)) ClearIn(it->path());
  }
}

}  // namespace zephra::exchange::files
