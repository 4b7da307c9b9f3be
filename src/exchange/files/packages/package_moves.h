#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/talk.h"

// A package's files unpack into a staging folder of their own and move from
// there into the folder of the package's kind. Before the first file moves,
// the staging folder is marked with the package's name and that folder, so
// a run killed while they move leaves a staging folder that tells which
// package was cut short and where the rest of it goes.
namespace zephra::exchange::files {

// The folder of a package's staging folder that its files unpack into.
std::filesystem::path UnpackedFilesIn(const std::filesystem::path& staging);
// The names of the files unpacked there and not yet moved.
std::vector<std::string> UnpackedFileNames(const std::filesystem::path& staging);

// Marks the staging folder: from here on its files belong in `target`.
// Throws FileError when the mark cannot be written.
void MarkPackageMoving(const std::filesystem::path& staging, const std::string& package,
                       const std::filesystem::path& target);

// Whether an unpacked file would replace a file of `target` (names
// compared ignoring case).
bool ReplacesInstalledFiles(const std::filesystem::path& staging, const std::filesystem::path& target);

// Moves every unpacked file into `target`, replacing a file of its name in
// any case; `moving` runs before each move. The names of the files that
// could not be moved.
std::vector<std::string> MoveUnpackedFiles(const std::filesystem::path& staging, const std::filesystem::path& target,
                                           const std::function<void()>& moving = {});

// At a start, before the staging area is cleared: the rest of each package
// whose install a killed run cut short moves where it belongs, and the user
// is told which packages they were. A mark naming a folder outside the data
// root moves nothing. True when a package was found.
bool FinishCutPackageInstalls(platform::Talk& talk);

}  // namespace zephra::exchange::files
