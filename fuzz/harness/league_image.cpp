/*
 * Copies the shipped files from disk into memory and runs the program's start-up on them there, so
 * the tree it leaves can be returned as a value. The start-up gets its folders through environment
 * variables and its files through the installed file layer, so both are set before it runs. The
 * layer is given the address of a local image and is taken out again before that image is
 * returned.
 */
#include "fuzz/harness/league_image.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/quiet_state.h"
#include "loading/team_load.h"
#include "shell/startup.h"
#include "store/state/state.h"

namespace zephra::fuzz {

namespace fs = std::filesystem;

namespace {

// Where the shipped files and the data drive lie in memory: paths that are
// on no disk, so an access that missed the memory layer finds nothing.
const fs::path kShipped = "/zephra-fuzz/shipped";
const fs::path kDrive = "/zephra-fuzz/drive";

// A file that yields fewer bytes than its size throws, so no partly read file enters the tree.
std::vector<std::uint8_t> ReadDiskFile(const fs::path& path) {
  std::vector<std::uint8_t> bytes(fs::file_size(path));
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) {
    throw std::runtime_error("cannot read " + path.string());
  }
  std::fclose(in);
  return bytes;
}

const store::MemoryFiles& ShippedFiles() {
  static const store::MemoryFiles files = [] {
    const fs::path shipped = ZEPHRA_SHIPPED_DATA_DIR;
    if (!fs::is_directory(shipped / "program")) throw std::runtime_error("no shipped data in " + shipped.string());
    store::MemoryFiles tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
      // A file keeps its place below the root: program/x on disk becomes
      // /zephra-fuzz/shipped/program/x in memory.
      if (entry.is_regular_file()) tree.Put(kShipped / fs::relative(entry.path(), shipped), ReadDiskFile(entry.path()));
    }
    return tree;
  }();
  return files;
}

}  // namespace

LeagueImage FirstStart() {
  LeagueImage image{ShippedFiles(), {}};
  setenv("ZEPHRA_ROOT", kDrive.c_str(), 1);
  setenv("ZEPHRA_SHIPPED_DATA", kShipped.c_str(), 1);
  store::InstallFileLayer(&image.Files);
  ResetState();
  shell::RunStartup();
  store::InstallFileLayer(nullptr);
  image.Folders = store::Folders();
  KeepLoadedTeam();
  return image;
}

LeagueImage SettledStart() {
  LeagueImage image = FirstStart();
  store::InstallFileLayer(&image.Files);
  if (store::Teams(kLoadedTeam).Season != kLoadedSeason) throw std::runtime_error("the loaded team is of another season");
  LoadGameSide();
  // LoadGameSide has set the side to 1. The save goes into image.Files, so the second load reads
  // what this one wrote.
  loading::SaveTeam(store::Cursor().CurrentSide);
  LoadGameSide();
  store::InstallFileLayer(nullptr);
  KeepLoadedTeam();
  return image;
}

}  // namespace zephra::fuzz
