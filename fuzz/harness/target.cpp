#include "fuzz/harness/target.h"

#include <algorithm>
#include <map>

#include "fuzz/harness/league_image.h"
#include "fuzz/harness/quiet_state.h"
#include "store/file_error.h"
#include "store/file_layer.h"
#include "store/file_names.h"
#include "store/overlay_files.h"
#include "store/random.h"
#include "store/state.h"

namespace zephra::fuzz {

namespace fs = std::filesystem;

namespace {

std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

std::optional<LeagueImage>& Built() {
  static std::optional<LeagueImage> image;
  return image;
}

// Every start gives the same tree: the first is kept.
const LeagueImage& Image() {
  if (!Built()) StartTarget();
  return *Built();
}

// Inputs change the image only through this overlay, emptied before each.
store::OverlayFiles& InstalledFiles() {
  if (!Built()) StartTarget();
  static store::OverlayFiles files(Built()->Files);
  return files;
}

fs::path FolderOf(Folder where, const store::LeagueFolders& folders) {
  switch (where) {
    case Folder::Program:
      return folders.ProgramFolder;
    case Folder::League:
      return folders.LeagueFolder;
    case Folder::DataRoot:
      return folders.DataRoot;
    case Folder::None:
      break;
  }
  return fs::path();
}

// The target's file in the installed layer, where it may be spelt in another
// letter case. The image never changes, so each target's is looked up once.
const fs::path& ResolvedPath(const Target& target) {
  static std::map<const Target*, fs::path> found;
  const auto [at, added] = found.try_emplace(&target);
  if (added) at->second = store::ResolveFileName(FolderOf(target.Where, Image().Folders), target.File);
  return at->second;
}

}  // namespace

Registration::Registration(const char* sourceFile, Target target) {
  target.Name = fs::path(sourceFile).stem().string();
  Registry().push_back(std::move(target));
}

const std::vector<Target>& Targets() { return Registry(); }

void StartTarget() {
  LeagueImage image = FirstStart();
  if (!Built()) Built() = std::move(image);
}

void RunInput(const Target& target, std::span<const std::uint8_t> input) {
  store::OverlayFiles& files = InstalledFiles();
  files.Reset();
  store::InstallFileLayer(&files);
  if (target.Where != Folder::None) {
    const fs::path& path = ResolvedPath(target);
    if (target.WindowFrom) {
      files.OpenForWriting(path)->WriteAt(*target.WindowFrom, input);
    } else {
      files.Replace(path, input);
    }
  }
  store::Folders() = Image().Folders;
  store::SeedRandom(kSeed);
  try {
    target.Use(input);
  } catch (const store::FileError&) {
    // The program reports it and goes on.
  }
  store::InstallFileLayer(nullptr);
}

Bytes WrittenFile(Folder where, const std::string& name, void (*write)()) {
  StartTarget();
  store::OverlayFiles& files = InstalledFiles();
  files.Reset();
  store::InstallFileLayer(&files);
  store::Folders() = Image().Folders;
  write();
  const std::optional<Bytes> bytes = store::ReadWholeFile(store::ResolveFileName(FolderOf(where, Image().Folders), name));
  files.Reset();
  store::InstallFileLayer(nullptr);
  return bytes.value_or(Bytes());
}

std::vector<Bytes> Seeds(const Target& target) {
  std::vector<Bytes> seeds;
  if (target.Where != Folder::None) {
    store::MemoryFiles files = Image().Files;
    store::InstallFileLayer(&files);
    Bytes bytes = files.Contents(ResolvedPath(target)).value_or(Bytes());
    store::InstallFileLayer(nullptr);
    const std::size_t from = std::min(target.WindowFrom.value_or(0), bytes.size());
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(from));
    if (bytes.size() > target.MaxLength) bytes.resize(target.MaxLength);
    seeds.push_back(std::move(bytes));
  }
  if (target.MoreSeeds != nullptr) {
    for (Bytes& seed : target.MoreSeeds()) seeds.push_back(std::move(seed));
  }
  return seeds;
}

}  // namespace zephra::fuzz
