/*
 * Decides whether a remembered absolute folder lies under the default drive in use, under another
 * one, or under none. InRootInUse climbs from the folder to the nearest ancestor holding a drive
 * marker and looks for the rest of the path under the drive in use. When that place is not there,
 * the result is marked refused, and RefusedFolderMessage words it for the user.
 */
#include "store/setup/kept_folders.h"

#include "platform/files/folders.h"
#include "store/files/file_layer.h"
#include "store/setup/data_folders.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// The folder without separators at its end, so that "x/" and "x" compare.
fs::path Bare(const fs::path& folder) {
  std::string text = folder.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return fs::path(text);
}

// Whether folder lies in root (or is it), with its place there.
bool Below(const fs::path& folder, const fs::path& root, fs::path& relative) {
  relative = folder.lexically_relative(root);
  // An empty result means no relative path exists, as between an absolute and a relative path.
  if (relative.empty()) return false;
  // Against /a, the folder /a/x gives "x" and /a itself gives ".", both inside; /b gives "../b",
  // outside.
  return *relative.begin() != "..";
}

bool IsDefaultDrive(const fs::path& folder) { return Files().FileSize(folder / kDriveMarkerFile).has_value(); }

}  // namespace

KeptFolder InRootInUse(const fs::path& kept) {
  KeptFolder found{kept, {}, {}, false};
  if (kept.empty() || !kept.is_absolute()) return found;
  const fs::path folder = Bare(kept);
  std::error_code error;
  const fs::path inUse = Bare(fs::absolute(platform::DefaultDrive(), error));
  fs::path relative;
  if (Below(folder, inUse, relative)) return found;
  // The nearest default drive above the folder decides whose it is.
  for (fs::path root = folder; !root.empty(); root = root.parent_path()) {
    if (IsDefaultDrive(root)) {
      if (root == inUse || !Below(folder, root, relative)) return found;
      found.otherRoot = root;
      // With /old marked and /new in use, /old/Seasons/A is looked for at /new/Seasons/A.
      found.lookedFor = relative == "." ? inUse : inUse / relative;
      // Bare took the closing separator off for comparing; a kept folder that had one gets it
      // back.
      if (kept.string().ends_with('/')) found.lookedFor = WithTrailingSeparator(found.lookedFor);
      found.refused = !Files().IsFolder(found.lookedFor);
      found.folder = found.refused ? fs::path() : found.lookedFor;
      return found;
    }
    // The parent of "/" is "/" itself, so the loop would never end without this.
    if (root == root.parent_path()) break;
  }
  return found;
}

std::string RefusedFolderMessage(const fs::path& kept, const KeptFolder& found) {
  return "The folder " + kept.string() + " belongs to the data folder " + found.otherRoot.string() +
         ", not to the one in use, " + platform::DefaultDrive().string() + ", and " + found.lookedFor.string() +
         " is not there. Zephra writes nothing into " + found.otherRoot.string() +
         " and uses what a first start uses in its place.";
}

}  // namespace zephra::store
