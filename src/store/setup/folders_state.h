#pragma once

#include <filesystem>

namespace zephra::store {

// The folders every loader works in. `LeagueFolder` is the open league's
// folder: every league file name is joined to it.
struct LeagueFolders {
  std::filesystem::path DataDrive;      // the chosen data drive (a folder here)
  std::filesystem::path DataRoot;       // DataDrive/oqsports-data/baseball
  std::filesystem::path ProgramFolder;  // the writable program folder
  std::filesystem::path LeagueFolder;
  std::filesystem::path PhotoFolder;
  std::filesystem::path LogoFolder;
  std::filesystem::path BallparkFolder;
  std::filesystem::path SoundFolder;
  std::filesystem::path UniformFolder;
};

LeagueFolders& Folders();

}  // namespace zephra::store
