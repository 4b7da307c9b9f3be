#pragma once

#include <filesystem>
#include <string>

// The drive marker and the recent-leagues list keep absolute folders, named
// as they were under the default drive the program then ran from. A copy of
// the whole data folder keeps the names of the folder it was copied from:
// read as they stand, every league file would be written into the original.
// Such a folder is read again at the same place under the default drive in
// use, or refused.
namespace zephra::store {

struct KeptFolder {
  // The folder to use: the kept one, or the same place under the default
  // drive in use. Empty when refused.
  std::filesystem::path folder;
  // The other default drive the kept folder lay under; empty when none.
  std::filesystem::path otherRoot;
  // Where it was looked for under the default drive in use.
  std::filesystem::path lookedFor;
  bool refused = false;
};

// A default drive is known by the drive marker in it. A kept folder under
// the default drive in use, or under no default drive, stays as it is.
KeptFolder InRootInUse(const std::filesystem::path& kept);

// The message of a refused folder, naming it and where it was looked for.
std::string RefusedFolderMessage(const std::filesystem::path& kept, const KeptFolder& found);

}  // namespace zephra::store
