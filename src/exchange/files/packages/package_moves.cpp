/*
 * Moves unpacked package files from a staging folder to their target and completes moves that a
 * killed run left undone. A mark file beside the unpacked files holds the package name and the
 * target, so it must be written before the first move. Files still in the staging folder are the
 * ones left to move, and that is how a later start knows where to resume.
 */
#include "exchange/files/packages/package_moves.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "exchange/files/staging/staging_folders.h"
#include "platform/upper_case.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr char kUnpackedFolderName[] = "files";
// The package's name on its first line, the folder its files go to on the second.
constexpr char kMovingMarkName[] = "moving-to";
constexpr char kInstallTitle[] = "Install User Zip Files";

// A folder that is missing or cannot be read gives an empty list, not an exception. The names are
// collected before the caller acts on them, so moving files out does not disturb the directory
// walk.
std::vector<std::string> FileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

// A folder's files by their names in capitals, read once: the thousands of
// files of one package are not each matched against the whole folder.
class FolderIndex {
 public:
  explicit FolderIndex(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // Subfolders are left out, so their names neither count as installed files nor decide where
      // a file goes.
      if (it->is_regular_file(ec)) names_.emplace(platform::UpperCase(name), name);
    }
  }
  bool Holds(const std::string& name) const { return names_.contains(platform::UpperCase(name)); }
  // Where the file goes: over the folder's file of that name in any case,
  // else under its own name.
  fs::path Place(const std::string& name) {
    // emplace keeps an entry that is already there: with "Logo.BMP" in the folder, "LOGO.bmp" is
    // placed at "Logo.BMP". A new name is entered too, so a later file differing only in case
    // lands on the same path.
    return folder_ / names_.emplace(platform::UpperCase(name), name).first->second;
  }

 private:
  fs::path folder_;
  std::unordered_map<std::string, std::string> names_;
};

// Compares the paths as text after resolving "..": for root /data, /data/logos gives "logos" and
// passes, while /data/../other gives a path starting with ".." and is refused. An empty result
// means the two have no common root.
bool InsideDataRoot(const fs::path& folder) {
  const fs::path root = store::Folders().DataRoot.lexically_normal();
  const fs::path relative = folder.lexically_normal().lexically_relative(root);
  return folder.is_absolute() && !relative.empty() && *relative.begin() != "..";
}

struct CutPackage {
  std::string Package;
  std::size_t Moved = 0;
  std::size_t Failed = 0;
};

std::string CutPackagesText(const std::vector<CutPackage>& cut) {
  std::string text = "Installing these user zip files was cut short when Zephra last ran. The rest of each is "
                     "installed now:";
  for (const CutPackage& c : cut) {
    text += "\n" + c.Package + ": " + std::to_string(c.Moved) + " more files";
    if (c.Failed > 0) text += ", " + std::to_string(c.Failed) + " could not be written (install it again)";
  }
  return text;
}

}  // namespace

fs::path UnpackedFilesIn(const fs::path& staging) { return staging / kUnpackedFolderName; }

std::vector<std::string> UnpackedFileNames(const fs::path& staging) { return FileNamesIn(UnpackedFilesIn(staging)); }

void MarkPackageMoving(const fs::path& staging, const std::string& package, const fs::path& target) {
  store::WriteFileAtomically(staging / kMovingMarkName, package + "\n" + target.string() + "\n");
}

bool ReplacesInstalledFiles(const fs::path& staging, const fs::path& target) {
  const FolderIndex installed(target);
  return std::ranges::any_of(UnpackedFileNames(staging),
                             [&](const std::string& name) { return installed.Holds(name); });
}

std::vector<std::string> MoveUnpackedFiles(const fs::path& staging, const fs::path& target,
                                           const std::function<void()>& moving) {
  const fs::path unpacked = UnpackedFilesIn(staging);
  FolderIndex installed(target);
  std::vector<std::string> failed;
  for (const std::string& name : UnpackedFileNames(staging)) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (moving) moving();
    std::error_code ec;
    fs::rename(unpacked / name, installed.Place(name), ec);
    // A failed rename leaves the file in staging and the loop goes on with the next one.
    if (ec) failed.push_back(name);
  }
  return failed;
}

bool FinishCutPackageInstalls(platform::Talk& talk) {
  // Without a data root InsideDataRoot would refuse every target.
  if (store::Folders().DataRoot.empty()) return false;
  std::vector<CutPackage> cut;
  for (const std::string& name : FileNamesIn(StagingArea())) {
    const fs::path staging = StagingArea() / name;
    std::ifstream mark(staging / kMovingMarkName);
    CutPackage c;
    std::string target;
    // A staging folder without both lines of the mark had not reached its moves, so it is passed
    // over.
    if (!std::getline(mark, c.Package) || !std::getline(mark, target)) continue;
    const std::size_t left = UnpackedFileNames(staging).size();
    // A refused target counts all remaining files as failed. With 12 left and 2 failing, Moved
    // becomes 10.
    c.Failed = InsideDataRoot(target) ? MoveUnpackedFiles(staging, target).size() : left;
    c.Moved = left - c.Failed;
    cut.push_back(c);
  }
  if (cut.empty()) return false;
  talk.Message(CutPackagesText(cut), kInstallTitle);
  return true;
}

}  // namespace zephra::exchange::files
