/*
 * Keeps the registered targets and, for each of the two starts, one image of the data tree with an
 * overlay on top. An input is written into the emptied overlay, the overlay becomes the file
 * layer, and the target's Use runs on it. Images are built on first need by StartTarget, which
 * also resets the program state and leaves no file layer installed, so functions here fetch the
 * image before they install a layer of their own.
 */
#include "fuzz/harness/target.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "fuzz/harness/league_image.h"
#include "fuzz/harness/quiet_state.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/files/overlay_files.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::fuzz {

namespace fs = std::filesystem;

namespace {

// A function-local static exists as soon as it is asked for, so Registration objects in other
// sources can add to it during static initialization, in whatever order those run.
std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

// The image of each start and the overlay that inputs write into.
struct Prepared {
  std::optional<LeagueImage> Image;
  std::unique_ptr<store::OverlayFiles> Inputs;
};

Prepared& PreparedFor(Start from) {
  static std::array<Prepared, 2> prepared;
  return prepared[from == Start::First ? 0 : 1];
}

// Every start gives the same tree: the first is kept.
const LeagueImage& Image(Start from) {
  if (!PreparedFor(from).Image) StartTarget(from);
  return *PreparedFor(from).Image;
}

// Inputs change the image only through this overlay, emptied before each.
store::OverlayFiles& InstalledFiles(Start from) {
  // Returns the overlay without installing it; the caller does that. The overlay is built on the
  // kept image, so the image must exist first and stay in place.
  Prepared& prepared = PreparedFor(from);
  if (!prepared.Image) StartTarget(from);
  if (!prepared.Inputs) prepared.Inputs = std::make_unique<store::OverlayFiles>(prepared.Image->Files);
  return *prepared.Inputs;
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
  // The key is the target's address, so the registry must not grow after the first lookup. The
  // name is resolved through the installed layer, which callers therefore set up beforehand.
  static std::map<const Target*, fs::path> found;
  const auto [at, added] = found.try_emplace(&target);
  if (added) {
    at->second = store::ResolveFileName(FolderOf(target.Where, Image(target.From).Folders), target.File);
  }
  return at->second;
}

}  // namespace

Registration::Registration(const char* sourceFile, Target target) {
  // A source named news.cpp registers as "news", replacing a name set in the target.
  target.Name = fs::path(sourceFile).stem().string();
  Registry().push_back(std::move(target));
}

const std::vector<Target>& Targets() { return Registry(); }

void StartTarget(Start from) {
  LeagueImage image = from == Start::First ? FirstStart() : SettledStart();
  std::optional<LeagueImage>& kept = PreparedFor(from).Image;
  // A repeated start renews the program state, but its tree is dropped: the overlay and the
  // resolved paths belong to the first one.
  if (!kept) kept = std::move(image);
}

void RunInput(const Target& target, std::span<const std::uint8_t> input) {
  store::OverlayFiles& files = InstalledFiles(target.From);
  files.Reset();
  store::InstallFileLayer(&files);
  if (target.Where != Folder::None) {
    const fs::path& path = ResolvedPath(target);
    if (target.WindowFrom) {
      // With WindowFrom 100, an input of 20 bytes replaces bytes 100 to 119 of the file, in the
      // overlay alone.
      files.OpenForWriting(path)->WriteAt(*target.WindowFrom, input);
    } else {
      files.Replace(path, input);
    }
  }
  // An earlier input's step may have changed the folders or used up random draws; both start the
  // same for each input.
  store::Folders() = Image(target.From).Folders;
  store::SeedRandom(kSeed);
  try {
    target.Use(input);
  } catch (const store::FileError&) {
    // The program reports it and goes on.
  }
  store::InstallFileLayer(nullptr);
}

// The result is empty if write leaves no such file. The program state stays as write left it, so
// call StartTarget before running inputs after this.
Bytes WrittenFile(Folder where, const std::string& name, void (*write)()) {
  StartTarget(Start::First);
  store::OverlayFiles& files = InstalledFiles(Start::First);
  files.Reset();
  store::InstallFileLayer(&files);
  const store::LeagueFolders& folders = Image(Start::First).Folders;
  store::Folders() = folders;
  write();
  const std::optional<Bytes> bytes = store::ReadWholeFile(store::ResolveFileName(FolderOf(where, folders), name));
  files.Reset();
  store::InstallFileLayer(nullptr);
  return bytes.value_or(Bytes());
}

// Uses the folders and layer in force at the call. Inside a target's Use that is the overlay, so
// the change is gone at the next input.
void WriteIntoFile(Folder where, const std::string& name, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  const fs::path path = store::ResolveFileName(FolderOf(where, store::Folders()), name);
  store::Files().OpenForWriting(path)->WriteAt(offset, bytes);
}

// Reads from a copy of the image and ends with no layer installed, so a call from within Use would
// take away the layer of the running input.
Bytes ImageBytes(Start from, Folder where, const std::string& name, std::size_t offset, std::size_t count) {
  store::MemoryFiles files = Image(from).Files;
  store::InstallFileLayer(&files);
  const fs::path path = store::ResolveFileName(FolderOf(where, Image(from).Folders), name);
  Bytes bytes;
  if (files.Read(path, offset, count, bytes) != store::ReadStatus::Read) bytes.clear();
  store::InstallFileLayer(nullptr);
  return bytes;
}

std::vector<Bytes> Seeds(const Target& target) {
  std::vector<Bytes> seeds;
  if (target.Where != Folder::None) {
    store::MemoryFiles files = Image(target.From).Files;
    store::InstallFileLayer(&files);
    Bytes bytes = files.Contents(ResolvedPath(target)).value_or(Bytes());
    store::InstallFileLayer(nullptr);
    // For a 10,000-byte file, WindowFrom 9,000 leaves a seed of 1,000 bytes. A window past the
    // end, or a missing file, gives one empty seed.
    const std::size_t from = std::min(target.WindowFrom.value_or(0), bytes.size());
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(from));
    if (bytes.size() > target.MaxLength) bytes.resize(target.MaxLength);
    seeds.push_back(std::move(bytes));
  }
  if (target.MoreSeeds != nullptr) {
    // These are added whole: the cut to MaxLength applies to the image's file alone.
    for (Bytes& seed : target.MoreSeeds()) seeds.push_back(std::move(seed));
  }
  return seeds;
}

}  // namespace zephra::fuzz
