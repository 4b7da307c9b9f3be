#include "exchange/files/staging/staging_folders.h"

#include <system_error>
#include <utility>

#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

// Beside Seasons, where leagues never stand: every folder in it is one the
// program made.
constexpr char kStagingAreaName[] = ".zephra-staging";

}  // namespace

fs::path StagingArea() { return store::Folders().DataRoot / kStagingAreaName; }

StagingFolder::StagingFolder(const std::string& tag) : path_(StagingArea() / tag) {
  std::error_code ec;
  fs::remove_all(path_, ec);
  fs::create_directories(path_, ec);
}

StagingFolder::~StagingFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
  // The area goes with its last folder.
  fs::remove(path_.parent_path(), ec);
}

StagingFolder::StagingFolder(StagingFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

void ClearLeftStagingFolders() {
  // No data root yet: nothing of an install to clear, and no folder beside the working one.
  if (store::Folders().DataRoot.empty()) return;
  std::error_code ec;
  fs::remove_all(StagingArea(), ec);
}

}  // namespace zephra::exchange::files
