#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "store/files/file_layer.h"

// A save of several league files that the program could be stopped in the
// middle of: before the first file changes, what each will lose is written
// into the league folder; the record goes once every file is written. A
// league that still holds one is put back as it was before that save when
// it is next opened.
namespace zephra::store {

inline constexpr char kUnfinishedSaveFile[] = "Unfinished-Save.jnl";

// A stretch of a file as it was before the save wrote over it.
struct SavedStretch {
  std::uint64_t Offset = 0;
  std::vector<std::uint8_t> Bytes;
};

// A file as it was: missing, or its size and the stretches the save changes.
struct FileBeforeSave {
  std::filesystem::path Path;
  bool Existed = false;
  std::uint64_t Size = 0;
  std::vector<SavedStretch> Stretches;
};

// The two folders whose files a record names: the league's, and the data
// root, where the all-time record book lies. Names are kept relative to
// them, so a data folder copied elsewhere is put back where it now is.
struct SaveFolders {
  std::filesystem::path League;
  std::filesystem::path DataRoot;
};

// Writes the record of the files a save is about to change into the league
// folder, through layer. Files outside the two folders are not recorded.
void BeginUnfinishedSave(FileLayer& layer, const SaveFolders& folders, std::span<const FileBeforeSave> files);
// The save completed: its record goes.
void EndUnfinishedSave(FileLayer& layer, const std::filesystem::path& folder);
// Puts each file back as it was, the last first. Throws FileError.
void PutBackFiles(FileLayer& layer, std::span<const FileBeforeSave> files);
// Undoes the save a stopped program left unfinished in the league folder,
// if any, and drops its record; a record cut short was left before any file
// changed. True when files were put back. Throws FileError when they cannot be.
bool RollBackUnfinishedSave(const SaveFolders& folders);

}  // namespace zephra::store
