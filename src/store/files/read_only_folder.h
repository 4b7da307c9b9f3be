#pragma once

#include <filesystem>

// A league whose files failed their check at open is kept read-only: every
// write into its folder stays in memory for this run, so the program works
// on as usual but nothing derived from a damaged read reaches the disk.
namespace zephra::store {

// From now on, writes into folder (and below), and to the record books
// beside it and in the data root, are held in memory; reads of
// a file written here give the held bytes. Replaces any folder kept before.
// Installed as the file layer over the one installed now.
void KeepFolderReadOnly(const std::filesystem::path& folder);
// Writes reach the disk again; the held bytes are dropped.
void EndReadOnlyFolder();
// Whether folder is the one kept read-only now.
bool KeptReadOnly(const std::filesystem::path& folder);

}  // namespace zephra::store
