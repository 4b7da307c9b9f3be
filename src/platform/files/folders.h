#pragma once

#include <filesystem>

// Where the program keeps its files. A Windows drive becomes a folder: the
// default drive is $ZEPHRA_ROOT, else $XDG_DATA_HOME/zephra, else
// ~/.local/share/zephra.
namespace zephra::platform {

std::filesystem::path DefaultDrive();

// The data tree of a data drive: drive/oqsports-data/baseball.
std::filesystem::path DataRootOf(const std::filesystem::path& drive);

// The writable program folder inside the default drive, filled from the
// shipped program files on first start.
std::filesystem::path ProgramFolder();

// The folder of the shipped program files (era table, parks, layouts,
// phrase files, pictures): $ZEPHRA_SHIPPED_DATA if set, else the build's data folder.
std::filesystem::path ShippedDataFolder();

// The folder that stands for drive C of the developer tools; its existence
// opens developer mode.
std::filesystem::path DeveloperRoot();

// The user's Downloads folder: $XDG_DOWNLOAD_DIR when set, else Downloads in
// the home folder; empty when neither is known. It may not exist.
std::filesystem::path DownloadsFolder();

}  // namespace zephra::platform
